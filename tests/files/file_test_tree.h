// A small document tree for the file tests: a static container first, then
// the root with its own fields, an applicant and a partner of one class
// (the partner never takes part) and two child rows. Every class carries a
// rule that counts its evaluations, so a test can prove none ran.
#pragma once

#include "core/node/node.h"

#include <string>

namespace filetree {

class CFxLine : public CDataNode {
    QV_NODE_CLASS(CFxLine, CDataNode)
public:
    QV_FIELD(sNummer, StringField(12))

protected:
    void CreateChildren() override {}
};

class CFxPerson : public CDataNode {
    QV_NODE_CLASS(CFxPerson, CDataNode)
public:
    QV_FIELD(sNaam, StringField(60))
    QV_FIELD(sNr, StringField(12))
    QV_FIELD(wInkomen, NumberField(2))
    QV_FIELD(dGeboorte, DateField())
    QV_FIELD(sPin, StringField(5))
    QV_RULE(Inkomen);
    bool IsActive() override;

protected:
    void CreateChildren() override {}
};

class CFxChild : public CDataNode {
    QV_NODE_CLASS(CFxChild, CDataNode)
public:
    QV_FIELD(bGeselecteerd, BooleanField())
    QV_FIELD(cSoort, CharField())

protected:
    void CreateChildren() override {}
};

class CFxDocument : public CDataNode {
    QV_NODE_CLASS(CFxDocument, CDataNode)
public:
    QV_FIELD(versieNummer, StringField(3))
    QV_FIELD(sNotitie, StringField())
    QV_FIELD(bOvernemenDone, BooleanField())
    QV_RULE(Geteld);

    CFxPerson* Applicant() const { return m_aangever.At(0); }
    CFxPerson* Partner() const { return m_partner.At(0); }
    CFxChild* Child(int i) const { return m_kind.At(i); }

protected:
    void CreateChildren() override;

private:
    CNodeArrayOf<CFxPerson> m_aangever;
    CNodeArrayOf<CFxPerson> m_partner;
    CNodeArrayOf<CFxChild> m_kind;
};

// Rules evaluated since the tree was built.
extern int g_ruleEvaluations;

// Builds and indexes the tree; tears it and all node state down.
class FileTestTree {
public:
    FileTestTree();
    ~FileTestTree();
    FileTestTree(const FileTestTree&) = delete;
    FileTestTree& operator=(const FileTestTree&) = delete;

    CFxDocument* root = nullptr;
};

// Default text of the member at path ("" when it is empty or not found).
std::string ReadText(const std::string& path);
// Stores text through the member at path (even if inactive).
void WriteText(const std::string& path, const std::string& text);
// Node and member index of a path; -1 each when not found.
void IndicesOf(const std::string& path, int& node, int& member);
// Empties every field of every node.
void ClearAllFields();

}  // namespace filetree
