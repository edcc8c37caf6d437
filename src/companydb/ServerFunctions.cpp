#include "ServerFunctions.h"

#include "core/AppError.h"
#include "core/Clock.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <sqlite3.h>

namespace {

// What a two-byte UTF-8 letter of U+00C0..U+017F becomes in the comparison form: an ASCII
// letter, another code point, or 0 for "stays as it is". The Windows-1252 stand-ins of the
// Turkish letters (Ð ð Ý ý Þ þ, which share their code with Ğ ğ İ ı Ş ş in Windows-1254) fold
// with the letters they stand for.
constexpr std::array<char16_t, 0x180 - 0xC0> makeFoldTable() {
    std::array<char16_t, 0x180 - 0xC0> table{};
    auto set = [&table](char16_t from, char16_t to) {
        table[from - 0xC0] = to;
    };
    for (char16_t c = 0xC0; c <= 0xC5; ++c) // À..Å
        set(c, 'A');
    set(0xC7, 'C');
    for (char16_t c = 0xC8; c <= 0xCB; ++c) // È..Ë
        set(c, 'E');
    for (char16_t c = 0xCC; c <= 0xCF; ++c) // Ì..Ï
        set(c, 'I');
    set(0xD0, 'G'); // Ð, stand-in for Ğ
    set(0xD1, 'N');
    for (char16_t c = 0xD2; c <= 0xD6; ++c) // Ò..Ö
        set(c, 'O');
    set(0xD8, 'O');
    for (char16_t c = 0xD9; c <= 0xDC; ++c) // Ù..Ü
        set(c, 'U');
    set(0xDD, 'I');                         // Ý, stand-in for İ
    set(0xDE, 'S');                         // Þ, stand-in for Ş
    for (char16_t c = 0xE0; c <= 0xE5; ++c) // à..å
        set(c, 'A');
    set(0xE6, 0xC6); // æ -> Æ
    set(0xE7, 'C');
    for (char16_t c = 0xE8; c <= 0xEB; ++c)
        set(c, 'E');
    for (char16_t c = 0xEC; c <= 0xEF; ++c)
        set(c, 'I');
    set(0xF0, 'G'); // ð, stand-in for ğ
    set(0xF1, 'N');
    for (char16_t c = 0xF2; c <= 0xF6; ++c)
        set(c, 'O');
    set(0xF8, 'O');
    for (char16_t c = 0xF9; c <= 0xFC; ++c)
        set(c, 'U');
    set(0xFD, 'I'); // ý, stand-in for ı
    set(0xFE, 'S'); // þ, stand-in for ş
    set(0xFF, 'Y');
    set(0x11E, 'G'); // Ğ
    set(0x11F, 'G'); // ğ
    set(0x130, 'I'); // İ
    set(0x131, 'I'); // ı
    set(0x15E, 'S'); // Ş
    set(0x15F, 'S'); // ş
    return table;
}

constexpr auto kFold = makeFoldTable();

// ASCII characters to drop from the comparison form.
struct RemovedSet {
    std::uint64_t bits[2] = {0, 0};
    void add(unsigned char c) { bits[c >> 6] |= std::uint64_t(1) << (c & 63); }
    bool has(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
    bool empty() const { return bits[0] == 0 && bits[1] == 0; }
};

// Writes the comparison form of `in` to `out` (room for `length` bytes is enough: no character
// grows) and returns the number of bytes written.
int fold(const unsigned char *in, int length, const RemovedSet &removed, unsigned char *out) {
    int written = 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char c = in[i];
        if (c < 0x80) {
            const unsigned char upper = (c >= 'a' && c <= 'z') ? c - ('a' - 'A') : c;
            if (!removed.has(upper))
                out[written++] = upper;
            continue;
        }
        if (c >= 0xC3 && c <= 0xC5 && i + 1 < length && (in[i + 1] & 0xC0) == 0x80) {
            const char16_t codePoint = char16_t(((c & 0x1F) << 6) | (in[i + 1] & 0x3F));
            const char16_t target = kFold[codePoint - 0xC0];
            ++i;
            if (target == 0) {
                out[written++] = c;
                out[written++] = in[i];
            } else if (target < 0x80) {
                if (!removed.has(static_cast<unsigned char>(target)))
                    out[written++] = static_cast<unsigned char>(target);
            } else {
                out[written++] = static_cast<unsigned char>(0xC0 | (target >> 6));
                out[written++] = static_cast<unsigned char>(0x80 | (target & 0x3F));
            }
            continue;
        }
        out[written++] = c; // any other byte of any other character stays as it is
    }
    return written;
}

void engChange(sqlite3_context *context, int argc, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    RemovedSet removed;
    if (argc > 1 && sqlite3_value_type(argv[1]) != SQLITE_NULL) {
        const auto *chars = sqlite3_value_text(argv[1]);
        const int count = sqlite3_value_bytes(argv[1]);
        if (count > 0 && chars) {
            unsigned char folded[64];
            const int foldedCount = fold(chars, count < 32 ? count : 32, RemovedSet(), folded);
            for (int i = 0; i < foldedCount; ++i) {
                if (folded[i] < 0x80)
                    removed.add(folded[i]);
            }
        }
    }
    const auto *text = sqlite3_value_text(argv[0]);
    const int length = sqlite3_value_bytes(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // Most texts are short: fold them on the stack and let SQLite copy the result into the
    // result cell's own buffer, which it keeps from row to row.
    unsigned char local[512];
    if (length <= int(sizeof local)) {
        const int written = fold(text, length, removed, local);
        sqlite3_result_text(context, reinterpret_cast<const char *>(local), written,
                            SQLITE_TRANSIENT);
        return;
    }
    auto *buffer = static_cast<unsigned char *>(sqlite3_malloc(length));
    if (!buffer) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const int written = fold(text, length, removed, buffer);
    sqlite3_result_text(context, reinterpret_cast<const char *>(buffer), written, sqlite3_free);
}

struct StatementDeleter {
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};

// Runs a one-value lookup on the function's own connection with the function's arguments as
// parameters; no row gives 0. The statement is prepared per call: these functions serve single
// rows, and a statement kept between calls would stop the connection from closing.
void integerLookup(sqlite3_context *context, const char *sql, int argc, sqlite3_value **argv) {
    sqlite3 *db = sqlite3_context_db_handle(context);
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        sqlite3_finalize(raw);
        return;
    }
    const std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    for (int i = 0; i < argc; ++i)
        sqlite3_bind_value(raw, i + 1, argv[i]);
    const int step = sqlite3_step(raw);
    if (step == SQLITE_ROW)
        sqlite3_result_int64(context, sqlite3_column_int64(raw, 0));
    else if (step == SQLITE_DONE)
        sqlite3_result_int(context, 0);
    else
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
}

void iskontoKisiti(sqlite3_context *context, int argc, sqlite3_value **argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    integerLookup(context,
                  "SELECT COALESCE(s.ISKONTO_KISIT, m.ISKONTO_KISIT, 0) FROM TB_STOKSABIT s "
                  "LEFT JOIN TB_MARKA m ON m.MARKA = s.MARKA WHERE s.STOK_KODU = ?1",
                  argc, argv);
}

void eBelge(sqlite3_context *context, int argc, sqlite3_value **argv) {
    integerLookup(context, "SELECT COUNT(*) FROM TB_EBELGE WHERE BELGE_NO = ?1 AND CARI_KOD = ?2",
                  argc, argv);
}

void getDate(sqlite3_context *context, int, sqlite3_value **) {
    const QByteArray now =
        Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
    sqlite3_result_text(context, now.constData(), int(now.size()), SQLITE_TRANSIENT);
}

using Function = void (*)(sqlite3_context *, int, sqlite3_value **);

void add(sqlite3 *db, const char *name, int argumentCount, int flags, Function function) {
    if (sqlite3_create_function_v2(db, name, argumentCount, SQLITE_UTF8 | flags, nullptr, function,
                                   nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw AppError(QStringLiteral("Veritabanı işlevi tanımlanamadı (%1): %2")
                           .arg(QString::fromLatin1(name), QString::fromUtf8(sqlite3_errmsg(db))));
    }
}

} // namespace

void ServerFunctions::registerAll(sqlite3 *db) {
    constexpr int pure = SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    add(db, "af_EngChange", 1, pure, engChange);
    add(db, "af_EngChange", 2, pure, engChange);
    add(db, "af_IskontoKisiti", 1, 0, iskontoKisiti);
    add(db, "af_EBelge", 2, 0, eBelge);
    add(db, "af_GetDate", 0, 0, getDate);
}
