// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/mailbox.h"

namespace bv {

QString ReadMailbox() {
    // A NUL is no blank to trimmed(): a value stored with one keeps it last.
    return registry::AsText(registry::GetKeyValue(MailboxHive, MailboxKey, QString())).trimmed();
}

void WriteMailbox(const QString& text) {
    // SetKeyValue does not create the key, and an empty read is the only sign
    // that it may not exist yet.
    if (ReadMailbox().isEmpty()) registry::CreateKey(MailboxHive, MailboxKey);
    registry::SetKeyValue(MailboxHive, MailboxKey, QString(), text, registry::REG_SZ);
}

void ClearMailbox() {
    registry::SetKeyValue(MailboxHive, MailboxKey, QString(), QString(), registry::REG_SZ);
}

}  // namespace bv
