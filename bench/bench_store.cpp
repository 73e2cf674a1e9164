// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the cost of the password cipher on a password of the longest kind a
// login accepts (46 characters), and of opening the folder store and reading
// every row of a 10,000-row list.
#include <sqlite3.h>
#include <QCoreApplication>
#include <QFile>

#include "bench/benchutil.h"
#include "platform/database.h"
#include "security/cipher.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "store/statements.h"

using namespace bv;

namespace {

// Writes `rows` rows straight into TBMAIN, keys 1 to `rows`; the third bound value is key % 2, so
// the flag alternates 0 and 1 (key 1 gets 1, key 2 gets 0).
void FillFolders(const QString& path, int rows) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // One transaction around every insert, so all 10,000 rows are committed once rather than one
    // by one.
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "insert into TBMAIN values (?, ?, '/home/ann/Work/Projects/', ?)", -1,
                       &insert, nullptr);
    for (int key = 1; key <= rows; ++key) {
        const QByteArray name = "Folder number " + QByteArray::number(key);
        sqlite3_bind_int(insert, 1, key);
        // SQLITE_TRANSIENT has sqlite take its own copy, since `name` goes at the end of each
        // pass.
        sqlite3_bind_text(insert, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 3, key % 2);
        sqlite3_step(insert);
        // Reset lets the one prepared statement be stepped again for the next key.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // ScratchHome points HOME at a temporary folder, so the store below is made there.
    bench::ScratchHome home;
    const StoreLocation list{home.Home() + QStringLiteral("/Documents")};

    const QString password = QStringLiteral("correct horse battery staple, and then some!!");
    // Encrypted once, outside any timing, to serve as the master for the Card case.
    const QString master = EncryptText(QStringLiteral("47251"), CipherKind::Master);
    QString digits;
    bench::Report("EncryptText, 46 characters, Master", bench::SecondsPerCall(2000, [&] {
                      digits = EncryptText(password, CipherKind::Master);
                  }));
    bench::Report("DecryptText, 46 characters, Master",
                  bench::SecondsPerCall(2000, [&] { DecryptText(digits, CipherKind::Master); }));
    const QString card = EncryptText(password, CipherKind::Card, master);
    bench::Report(
        "DecryptText, 46 characters, Card (derives CardKey)",
        bench::SecondsPerCall(2000, [&] { DecryptText(card, CipherKind::Card, master); }));

    // FillFolders creates no table, so the store and its TBMAIN must exist first.
    ProvisionFolderStore(list);
    FillFolders(list.Database(), 10000);
    int rows = 0;
    // Each of the 50 calls opens the store afresh, so the figure holds the open as well as the
    // walk over all rows.
    const double open = bench::SecondsPerCall(50, [&] {
        DatabaseSlot slot;
        (void)OpenFolderDatabase(slot, list, db::Workspace::Default());
        auto rs = slot->OpenRecordset(sql::AllFolders(), db::dbOpenSnapshot, db::dbReadOnly);
        rs->MoveLast();
        // `rows` adds up over every call: 50 calls of 10,000 rows give 500,000.
        for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) rows += rs->Field(0).toInt() > 0;
    });
    bench::Report("open the store and read all rows (10,000)", open);
    // Exits 1 when no row with a key above zero was read.
    return rows > 0 ? 0 : 1;
}
