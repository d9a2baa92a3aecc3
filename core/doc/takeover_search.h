// Take-over of earlier documents. When a new document is started, the node
// "overnemenGeg" looks in the folders of the enabled earlier document kinds
// (the previous year's applications) for documents to take over, keeps what
// it found and offers one of two yes/no questions: one document found (its
// name, citizen number, year and kind are shown) or several. The answer
// opens the found document, opens the document manager on the folder of the
// earlier documents, or marks the take-over as done.
#pragma once

#include <cstdint>
#include <string>

#include "core/node/data_node.h"
#include "core/node/node_array.h"

class CDocumentBase;
class COvernemenGeg;

// A take-over question: "J" takes over, anything else declines.
class COvernemenVraag : public CDataNode {
    QV_NODE_CLASS(COvernemenVraag, CDataNode)
public:
    QV_FIELD(cAntwoord, CharField())

    // Active and answered "J".
    bool IsAnsweredYes();

protected:
    void CreateChildren() override;
    // The take-over node above; null outside one.
    COvernemenGeg* Owner() const;
};

// Asked when exactly one earlier document was found.
class CEnkeleAangifteOvernemenVraag : public COvernemenVraag {
    QV_NODE_CLASS(CEnkeleAangifteOvernemenVraag, COvernemenVraag)
public:
    bool IsActive() override;
};

// Asked when several earlier documents were found.
class CMeerdereAangiftesOvernemenVraag : public COvernemenVraag {
    QV_NODE_CLASS(CMeerdereAangiftesOvernemenVraag, COvernemenVraag)
public:
    bool IsActive() override;
};

class COvernemenGeg : public CDataNode {
    QV_NODE_CLASS(COvernemenGeg, CDataNode)
public:
    // What the search found in the one earlier document; empty when it
    // found several.
    QV_FIELD(sOverneemNaam, StringField(35))
    QV_FIELD(sOverneemSoFiNr, StringField(11))
    QV_FIELD(sOverneemJaar, StringField(35))
    QV_FIELD(sOverneemType, StringField(35))

    // The take-over question's action: opens the found document, opens the
    // document manager, or marks the take-over as done.
    QV_RULE(ACTDoOk);

    // Searches anew on every call until the take-over is done for the
    // document; a search that finds nothing marks it done.
    bool IsActive() override;

    // Looks for earlier documents in the folders of the enabled kinds and
    // refills the fields, the found flag and the found path; true when one
    // or more were found.
    bool SearchEarlierDocuments();
    // The word shown for a document of that product code word ("aanvraag");
    // empty for a code the program does not know.
    static std::string DocumentTypeWord(int32_t codeWord);
    // Opens the document manager on the folder of the previous year's
    // documents (without a folder when there is none); answers true.
    bool TakeOver();

    bool IsFound() const { return m_found; }
    const std::string& FoundPath() const { return m_foundPath; }

    CEnkeleAangifteOvernemenVraag* SingleQuestion() const { return m_enkeleAangifteOvernemenVraag.At(0); }
    CMeerdereAangiftesOvernemenVraag* SeveralQuestion() const { return m_meerdereAangiftesOvernemenVraag.At(0); }

protected:
    void CreateChildren() override;

private:
    // The document this node belongs to; the current document when it hangs
    // under no document.
    CDocumentBase* Document() const;
    // Writes the four texts of what was found through their member
    // operations, without notifying the screens (the search runs while they
    // recalculate).
    void StoreFound(const std::string& name, const std::string& number, const std::string& year,
                    const std::string& type);

    bool m_found = false;
    std::string m_foundPath;
    CNodeArrayOf<CEnkeleAangifteOvernemenVraag> m_enkeleAangifteOvernemenVraag;
    CNodeArrayOf<CMeerdereAangiftesOvernemenVraag> m_meerdereAangiftesOvernemenVraag;
};
