// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/mailbox.h"

#include "platform/texts.h"

namespace bv {

QString ReadMailbox() {
    // Blanks only: a tab, a line end or a NUL stays part of the text.
    return TrimBlanks(registry::AsText(registry::GetKeyValue(MailboxHive, MailboxKey, QString())));
}

std::optional<QString> TakeMailbox() {
    const registry::Value taken = registry::TakeKeyValue(MailboxHive, MailboxKey, QString());
    if (registry::IsAbsent(taken)) return std::nullopt;
    return registry::AsText(taken);
}

void PutBackMailbox(const QString& text) {
    registry::PutBackKeyValue(MailboxHive, MailboxKey, QString(), text);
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
