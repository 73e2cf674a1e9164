// SPDX-License-Identifier: GPL-3.0-or-later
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
    return DecodeDigitText(QStringLiteral("73747776737476777279767279767374777173757173737572737375"
                                          "71707375737073757078737572767277727375707773757079737573"
                                          "73737477767375717673747675737572727375707473757277737570"
                                          "7773757074"),
                           1);
}

namespace {

// Both links of the Help menu are slices of one stored text: the web site is
// its beginning, the help pages on the web site the whole of it.
constexpr int kWebSiteLength = 35;

QString Links() {
    return DecodeDigitText(QStringLiteral("73757175727876727979727979727874737476727279777279767375"
                                          "72777375727573757372737476757375737473757079737570757375"
                                          "70787375707872797973757074737570747375717673757278737572"
                                          "78727874737571787375717973747674737573717375717673757074"
                                          "73747679737476767375707972787573747671737570787375717273"
                                          "74757973747579727879737573707374767673747579737570777375"
                                          "71767375717973747678737572757374767173757374"),
                           1);
}

}  // namespace

QString WebSiteLink() {
    return Links().left(kWebSiteLength);
}
QString HelpContentsLink() {
    return Links();
}

}  // namespace bv::stored
