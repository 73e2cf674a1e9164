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

QString HelpAddress() {
    return DecodeDigitText(QStringLiteral("73757175727876727979727979727874737476727279777279767375"
                                          "70767375727073757174737572747375"
                                          "72707375727873757178737573757375727572797973757074737570"
                                          "74737572707375707973757174737573"
                                          "72737571797375727873747771737572777375727573757076737476"
                                          "72737570767375717772787473757375"
                                          "72787673757079727979737476707278777375717173747677737573"
                                          "70737572737375717172787773757370"
                                          "737571737279757375737573747674"),
                           1);
}

}  // namespace bv::stored
