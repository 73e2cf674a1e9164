#include "security/storedtexts.h"

#include "security/scramble.h"

namespace bv::stored {

// Made with bv_storedtext from the plain values, never by hand.

QString DataFolderName() {
    return UnscrambleText(QStringLiteral("dnbrkclkhxi\x22"));
}
QString DatabaseFileName() {
    return UnscrambleText(QStringLiteral("cf-wwccdfl$"));
}
QString TemplateFileName() {
    return UnscrambleText(
        QStringLiteral("cf-aqgkxdo\x7f"
                       "!hbnf\x7f"
                       "wxwtdu7"));
}
QString MasterPasswordQuery() {
    return UnscrambleText(QStringLiteral("02294BN(lxndz.MWT@3yzdq8(VZJ=j|EMGP"));
}
QString StateColumn() {
    return UnscrambleText(QStringLiteral("RWWEQU"));
}
QString KeyComparison() {
    return UnscrambleText(
        QStringLiteral("!\x3f"
                       "#]@MU"));
}

}  // namespace bv::stored
