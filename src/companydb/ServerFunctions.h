#pragma once

struct sqlite3;

// The company database's own SQL functions, registered on every connection to the embedded
// file:
//
//   af_EngChange(text, removed)  the comparison form of a text: upper case, every Turkish
//                                letter and its Windows-1252 stand-in (the form the client
//                                sends search texts in) folded to one ASCII letter, accented
//                                Latin letters to their base letter; the characters of
//                                `removed` (ASCII ones, after folding) are dropped, so
//                                af_EngChange(code, ' -./') compares codes without their
//                                punctuation. Numbers are taken in their text form; NULL gives
//                                NULL.
//   af_IskontoKisiti(stok_kodu)  the highest extra discount allowed on a product, a whole
//                                percentage: the product's own ceiling, else its brand's;
//                                0 for an unknown product.
//   af_EBelge(belge_no, cari)    the number of electronic documents issued for a document of
//                                an account (0: none, the invoice is on paper).
//   getdate(), af_GetDate()      now, from the program's clock, as text in the stored form
//                                'yyyy-MM-dd HH:mm:ss.zzz'.
class ServerFunctions {
public:
    // Throws AppError when SQLite refuses a registration.
    static void registerAll(sqlite3 *db);
};
