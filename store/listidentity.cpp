// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/listidentity.h"

#include <QRandomGenerator>
#include <array>

#include "platform/database.h"
#include "platform/error.h"
#include "platform/registry.h"
#include "store/statements.h"

namespace bv {
namespace {

// 128 random bits in hexadecimal: no two lists meet the same one.
QString NewIdentity() {
    // Four random 32-bit words, each written as 8 zero-padded hex digits. For example, 0x1a
    // becomes "0000001a". The result is 32 lowercase characters, the only shape Fit accepts.
    std::array<quint32, 4> words;
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    QString text;
    for (quint32 word : words) text += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return text;
}

// Only what an identity may look like is taken from the list or the store.
bool Fit(const QString& identity) {
    // Exactly 32 characters, each a digit or a lowercase a–f. An uppercase or shorter value is
    // treated as absent.
    if (identity.size() != 32) return false;
    for (QChar c : identity)
        if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
    return true;
}

QString InList(db::Database& database) {
    auto rs = database.OpenRecordset(sql::ListIdentity(), db::dbOpenSnapshot, db::dbReadOnly);
    return rs->RecordCount() == 0 ? QString() : rs->Field(QStringLiteral("VAL1")).toString();
}

QString InRegistry() {
    return registry::AsText(registry::GetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE,
                                                  ListIdentityKey, ListIdentityValue));
}

}  // namespace

// The list's copy is tried first, then the registry's, and a fresh identity is made only when
// neither fits. The list is rewritten only when its own copy was unfit.
QString LoadListIdentity(db::Database& database) {
    QString identity = InList(database);
    const bool listHasIt = Fit(identity);
    if (!listHasIt) identity = InRegistry();
    if (!Fit(identity)) identity = NewIdentity();
    try {
        if (!listHasIt) {
            database.Execute(sql::ClearListIdentity());
            database.Execute(sql::AddListIdentity(identity));
        }
    } catch (const RuntimeError&) {
        // A list that cannot be written still hides under this identity.
    }
    // The registry is rewritten whenever it differs, including when the list's copy won over
    // another identity stored there.
    if (InRegistry() != identity) {
        registry::CreateKey(registry::Hive::HKEY_LOCAL_MACHINE, ListIdentityKey);
        registry::SetKeyValue(registry::Hive::HKEY_LOCAL_MACHINE, ListIdentityKey,
                              ListIdentityValue, identity, registry::REG_SZ);
    }
    return identity;
}

QString RegistryListIdentity() {
    const QString stored = InRegistry();
    return Fit(stored) ? stored : QString();
}

// Same order as LoadListIdentity, but nothing is made or written; an unfit value in both places
// gives empty.
QString ListIdentityOf(db::Database& database) {
    const QString identity = InList(database);
    if (Fit(identity)) return identity;
    const QString stored = InRegistry();
    return Fit(stored) ? stored : QString();
}

}  // namespace bv
