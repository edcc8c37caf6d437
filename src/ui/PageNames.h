#pragma once

#include <QString>

// The names of the work area's places that more than one part of the program uses: pages,
// and inner pages that sit on a page of their own.
namespace PageNames {
inline const QString Arama = QStringLiteral("tabArama");
inline const QString StokListesi = QStringLiteral("tabStokListesi");
inline const QString OemNumaralari = QStringLiteral("tabOemNumaralari");
inline const QString Sepet = QStringLiteral("tabSepet");
inline const QString Katalog = QStringLiteral("tabKatalog");
inline const QString Teccat = QStringLiteral("tabTeccat");
inline const QString SanalPOS = QStringLiteral("tabSanalPOS");
inline const QString PosDuyuru = QStringLiteral("tabPosDuyuru");
inline const QString Pos = QStringLiteral("tabPos");
inline const QString Pos2 = QStringLiteral("tabPos2");
inline const QString PosMakbuz = QStringLiteral("tabPosMakbuz");
inline const QString PlsSanalPos = QStringLiteral("tabPlsSanalPos");
inline const QString SdSiparisOnay = QStringLiteral("tabSdSiparisOnay");
inline const QString KazanilanPuanlar = QStringLiteral("tabKazanilanPuanlar");
inline const QString CariHareket = QStringLiteral("tabCariHareket");
inline const QString EvrakListesi = QStringLiteral("tabEvrakListesi");
inline const QString EnCokSatan = QStringLiteral("tabEnCokSatan");
inline const QString MarkaSatis = QStringLiteral("tabMarkaSatis");
} // namespace PageNames
