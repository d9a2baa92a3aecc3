/*
 * Fills the inherited program environment with fixed product values. The document kinds are built
 * last, because the first kind takes its description line from the document file set just before.
 */
#include "test_product_environment.h"

CTestProductEnvironment::CTestProductEnvironment() {
    m_title = "Kroostvergoeding 2008 aanvragen of wijzigen";
    SetProgramYear(2008);
    SetVersionMajor(1);
    SetVersionMinor(30);
    m_codePartA = "13";
    m_codePartB = "10";
    m_productCode = "QV";
    // Packs the two product-code letters into one word, with the first letter in the high byte.
    SetProductCodeWord(('Q' << 8) | 'V');
    GetDocumentFile().Set("", "", "QVD", "Aanvraag");
    SetValidityYears(1);
    GetDocumentKinds() = {
        {GetDocumentFile().GetDescriptionLine(), ".QVD", "Kroostvergoeding", GetProductCodeWord(), 2008, true, 1},
        {"Aanvraag QV2007\r\n\x1a", ".QVD", "", GetProductCodeWord(), 2007, true, 2},
        {"Niet-fiscale data\r\n\x1a", ".XXX", "", 0, 0, true, 8},
    };
}
