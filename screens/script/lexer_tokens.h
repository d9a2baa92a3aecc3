// Token numbers of the screen script language, as the lexer hands them to
// the grammar. Single characters are tokens of their own character code.
#pragma once

// Token numbers the lexer returns and the grammar expects: 0 ends the input, a single character
// comes as its own character code, and the named tokens count up from 257, past every single-byte
// character code, so no named token can equal a single character. The static_assert below pins
// seven of these numbers, so inserting or removing an entry in front of any of them stops the
// build; new entries fit only after ScriptTokenMacro.
enum ScriptToken : int {
    ScriptTokenEnd = 0,
    ScriptTokenTaak = 257,
    ScriptTokenPeriode,
    ScriptTokenVerdeling,
    ScriptTokenKeuzelijst,
    ScriptTokenKeuzegroep,
    ScriptTokenTitel,
    ScriptTokenRubriek,
    ScriptTokenHotspot,
    ScriptTokenHelp,
    ScriptTokenLijn,
    ScriptTokenPijl,
    ScriptTokenSeparator,
    ScriptTokenIbedrag,
    ScriptTokenIfactor,
    ScriptTokenIverdeell,
    ScriptTokenIverdeelr,
    ScriptTokenIaantal,
    ScriptTokenIperc,
    ScriptTokenItekst,
    ScriptTokenIsofi,
    ScriptTokenIdatum,
    ScriptTokenIdagmnd,
    ScriptTokenImulti,
    ScriptTokenIpincode,
    ScriptTokenIcheck,
    ScriptTokenIwachtwoord,
    ScriptTokenBedrag,
    ScriptTokenBitmap,
    ScriptTokenAlnum,
    ScriptTokenAlpha,
    ScriptTokenAscii,
    ScriptTokenDigit,
    ScriptTokenLower,
    ScriptTokenUpper,
    ScriptTokenIdent,  // 291
    ScriptTokenTextId,
    ScriptTokenBracket,
    ScriptTokenAngle,
    ScriptTokenPopup,  // 295
    ScriptTokenLinks,
    ScriptTokenRechts,
    ScriptTokenPlus,
    ScriptTokenToggle,
    ScriptTokenContext,  // 300
    ScriptTokenOk,
    ScriptTokenVerder,
    ScriptTokenAfsluiten,
    ScriptTokenAnnuleren,
    ScriptTokenSave,  // 305: save and nosave
    ScriptTokenToelichting,
    ScriptTokenCalculator,
    ScriptTokenAfdrukken,
    ScriptTokenBestanden,
    ScriptTokenVerzenden,  // 310
    ScriptTokenError,
    ScriptTokenWarning,
    ScriptTokenInfo,
    ScriptTokenClick,
    ScriptTokenSetfocus,  // 315
    ScriptTokenKillfocus,
    ScriptTokenSokay,
    ScriptTokenSinit,
    ScriptTokenScancel,
    ScriptTokenSleave,  // 320
    ScriptTokenSsave,
    ScriptTokenSinfo,
    ScriptTokenPrintheader,
    ScriptTokenPrintfooter,
    ScriptTokenFF,  // 325
    // Like FF, NUMBER, HEX, TEXTID and CHAR, this token carries a number value, which the parser
    // reads through GetNumber.
    ScriptTokenHashHash,
    ScriptTokenDot,
    ScriptTokenDash,
    ScriptTokenDashDot,
    ScriptTokenDashDotDot,  // 330
    ScriptTokenPlusSign,
    ScriptTokenSlash,
    ScriptTokenStar,
    ScriptTokenString,
    ScriptTokenNumber,  // 335
    ScriptTokenInclude,
    ScriptTokenFor,
    ScriptTokenTo,
    ScriptTokenNext,
    ScriptTokenChar,  // 340
    ScriptTokenRalign,
    ScriptTokenBold,
    ScriptTokenHorizontaal,
    ScriptTokenVerticaal,
    ScriptTokenWit,  // 345
    ScriptTokenLpaars,
    ScriptTokenPaars,
    ScriptTokenDpaars,
    ScriptTokenYear,
    ScriptTokenHex,  // 350
    ScriptTokenMacro,
};

// Macro at 351 also fixes the count of named tokens: 351 - 257 + 1 gives 95 entries from Taak on.
static_assert(ScriptTokenIdent == 291 && ScriptTokenPopup == 295 && ScriptTokenSave == 305 && ScriptTokenFF == 325 &&
                  ScriptTokenString == 334 && ScriptTokenChar == 340 && ScriptTokenMacro == 351,
              "script token numbers are fixed");
