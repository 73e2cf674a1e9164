// SPDX-License-Identifier: GPL-3.0-or-later
// The master password in the store: checking a typed one and changing it,
// with the cards that follow it, without any window.
#include "platform/database.h"
#include "security/cipher.h"
#include "store/folderdb.h"
#include "store/location.h"
#include "store/masterpassword.h"
#include "tests/support/sqlitefile.h"
#include "tests/support/testhome.h"

namespace bv {
namespace {

QString Stored(const QString& password) {
    return EncryptText(password, CipherKind::Master);
}

class MasterPasswordTest : public test::HomeTest {
protected:
    MasterPasswordTest() {
        ProvisionFolderStore(TestLocation());
        list = OpenFolderList(TestLocation(), db::Workspace::Default());
    }
    ~MasterPasswordTest() override { list->Close(); }
    void SetPassword(const QString& password) {
        test::RunSql(DatabasePath(),
                     ("update REGB set VAL1 = '" + Stored(password) + "' where ID1 = 101")
                         .toUtf8()
                         .constData());
    }
    void AddCard(int key, const QString& title, const QString& cipher) {
        QStringList fields{QString::number(key)};
        for (const QString& t : {title, QStringLiteral("u"), QStringLiteral("p"),
                                 QStringLiteral("n"), QStringLiteral("l")})
            fields << QLatin1Char('\'') + EncryptText(t, CipherKind::Card, cipher) +
                          QLatin1Char('\'');
        test::RunSql(DatabasePath(),
                     ("insert into PSWB values (" + fields.join(',') + ")").toUtf8().constData());
    }
    QString Title(int key, const QString& cipher) const {
        return DecryptText(
                   test::QueryText(DatabasePath(),
                                   QStringLiteral("select PTITTLE from PSWB where RKEY = %1")
                                       .arg(key)
                                       .toUtf8()
                                       .constData()),
                   CipherKind::Card, cipher)
            .remove(QChar(0));
    }

    std::shared_ptr<db::Database> list;
};

TEST_F(MasterPasswordTest, ATypedPasswordOpensASessionOnlyWhenItMatches) {
    struct Case {
        const char* stored;
        const char* typed;
        PasswordUse use;
        bool accepted;
        bool initial;
    };
    const Case cases[] = {
        {"47251", " 47251 ", PasswordUse::SignIn, true, true},
        {"47251", "47251", PasswordUse::BackupFile, true, false},  // says nothing of the one in use
        {"river stone", "river stone", PasswordUse::SignIn, true, false},
        {"river stone", "River stone", PasswordUse::SignIn, false, false},
        {"river stone", "47251", PasswordUse::SignIn, false, false},
        {" lead", " lead", PasswordUse::SignIn, false, false},  // the typed text is trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        SetPassword(QString::fromUtf8(c.stored));
        EXPECT_EQ(InitialPasswordStored(*list), QString::fromUtf8(c.stored) == InitialPassword);
        const std::optional<Session> session =
            CheckMasterPassword(*list, QString::fromUtf8(c.typed), c.use);
        ASSERT_EQ(session.has_value(), c.accepted);
        if (!session) continue;
        EXPECT_EQ(session->CurrentMasterCipher, Stored(QString::fromUtf8(c.stored)));
        EXPECT_EQ(session->DefaultPasswordInUse, c.initial);
    }
}

// The change is one transaction: the cards follow the new password and the
// session holds it, or nothing changed at all, the session included.
TEST_F(MasterPasswordTest, AChangeTakesTheCardsAlongOrLeavesEverythingAsItWas) {
    Session session{Stored(InitialPassword), true};
    AddCard(1, QStringLiteral("Bank"), session.CurrentMasterCipher);
    AddCard(2, QStringLiteral("Mail"), session.CurrentMasterCipher);
    EXPECT_EQ(
        ChangeMasterPassword(*list, db::Workspace::Default(), session, QStringLiteral(" new one ")),
        PasswordChange::Changed);
    EXPECT_EQ(session.CurrentMasterCipher, Stored(QStringLiteral("new one")));
    EXPECT_FALSE(session.DefaultPasswordInUse);
    EXPECT_EQ(StoredMasterCipher(*list), session.CurrentMasterCipher);
    EXPECT_EQ(Title(1, session.CurrentMasterCipher), QStringLiteral("Bank"));
    EXPECT_EQ(Title(2, session.CurrentMasterCipher), QStringLiteral("Mail"));

    // A card the engine cannot take back whole: everything is rolled back.
    test::RunSql(DatabasePath(), "update PSWB set PNOTE = null where RKEY = 2");
    const Session before = session;
    EXPECT_ANY_THROW(
        ChangeMasterPassword(*list, db::Workspace::Default(), session, QStringLiteral("third")));
    EXPECT_EQ(session.CurrentMasterCipher, before.CurrentMasterCipher);
    EXPECT_EQ(StoredMasterCipher(*list), before.CurrentMasterCipher);
    EXPECT_EQ(Title(1, before.CurrentMasterCipher), QStringLiteral("Bank"));
}

}  // namespace
}  // namespace bv
