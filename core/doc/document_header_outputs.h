// The header fields of a document file that ReadDocumentHeader and the
// product's foreign-header hook answer; a null output is not asked for.
#pragma once

#include <cstdint>
#include <string>

struct CDocumentHeaderOutputs {
    std::string* applicantName = nullptr;
    std::string* applicantNumber = nullptr;
    std::string* partnerName = nullptr;
    std::string* partnerNumber = nullptr;
    int32_t* year = nullptr;
    int32_t* productCodeWord = nullptr;
    std::string* applicantSendTime = nullptr;
    std::string* partnerSendTime = nullptr;
    char* applicantSendType = nullptr;
};
