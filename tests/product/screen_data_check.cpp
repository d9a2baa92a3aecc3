/*
 * Checks a product's screen, print and explanation items by parsing them with the real script
 * engine and walking the element trees it builds, collecting each problem once as "item line N:
 * what". ScreenDataServices makes the engine load item texts from the ScreenData maps, and
 * ParseScope sets and restores the registry and selected person around each parse. CheckAll runs
 * the checks in a fixed order: the task list yields tasks and companion keys; the screens yield
 * pop-ups, asked explanation keys and bound fields; companion lists, prints and explanations then
 * read that state from Impl. Impl's `current` names the use, item, page and print block being
 * checked, so nested reports carry their context.
 */
#include "screen_data_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <regex>
#include <tuple>
#include <utility>

#include "core/node/node_path.h"
#include "core/text/text_services.h"
#include "core/text/tokenizer.h"
#include "screens/containers/page_menu.h"
#include "screens/containers/page_screen.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_group.h"
#include "screens/elements/element_message.h"
#include "screens/elements/element_simple.h"
#include "screens/elements/element_task.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/elements/task_list.h"
#include "screens/script/parser.h"
#include "screens/templates/text_template.h"

namespace {

// The task list's item; CheckTaskList parses it and CheckScreens names it as the origin of every
// task screen.
const char kTaskListItem[] = "MENU.SCR";
// Item names in ScreenData are upper case with these suffixes; callers strip a suffix by cutting
// four characters, the length of each.
const char kScreenSuffix[] = ".SCR";
const char kCompanionSuffix[] = ".SUR";
const char kPrintSuffix[] = ".PRT";
// The pop-ups the tool bar and its keys open, without a record.
const char* const kToolbarPopups[] = {"PRINT", "SETTINGS", "BESTAND"};

// The cast to unsigned char keeps negative char values out of std::toupper, where they are
// undefined.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The size test comes first so the compare offset cannot wrap below zero.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The item a parse error names: the include's item name, or the page's
// name, which is the screen's.
std::string ErrorItem(const std::string& reported, const std::string& item) {
    // An empty reported name means the error lies in the parsed item itself; a bare name gets
    // ".SCR", so "kind" gives "KIND.SCR" while "x.prt" gives "X.PRT".
    if (reported.empty()) return item;
    const std::string name = Upper(reported);
    return name.find('.') == std::string::npos ? name + ".SCR" : name;
}

// For example {"KIND", true, "aangever.kinderen.regels(0)"} gives "KIND (applicant, record
// aangever.kinderen.regels(0))"; a false applicant reads "partner".
std::string Describe(const ScreenUse& use) {
    std::string text = use.name + (use.applicant ? " (applicant" : " (partner");
    if (!use.record.empty()) text += ", record " + use.record;
    return text + ")";
}

// A pattern for the name as written in a script: numbers may stand there
// as a loop variable between "#" characters.
std::regex NamePattern(const std::string& name) {
    // Each run of digits becomes one group matching digits or "#…#", so "regels(0)" also matches
    // "regels(#i#)" in the script text.
    std::string pattern;
    for (size_t i = 0; i < name.size();) {
        if (std::isdigit(static_cast<unsigned char>(name[i]))) {
            while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
            pattern += "(?:\\d+|#[^#\\n]*#)";
            continue;
        }
        // Regex metacharacters are escaped so the rest of the name matches literally.
        if (std::strchr("\\^$.|?*+()[]{}", name[i])) pattern += '\\';
        pattern += name[i++];
    }
    return std::regex(pattern);
}

// The line (from 1) where the text first writes the name; 0 when it does not.
int LineOf(const std::string& text, const std::string& name) {
    // An empty name would match at the very start of any text, so it is answered with 0 up front.
    if (name.empty()) return 0;
    std::smatch match;
    if (!std::regex_search(text, match, NamePattern(name))) return 0;
    const auto at = text.begin() + match.position(0);
    // Counts the newlines before the match: a match on the third line has two before it and gives
    // 3.
    return 1 + static_cast<int>(std::count(text.begin(), at, '\n'));
}

// Item names of the #include statements of a script text, with ".SCR".
std::vector<std::string> IncludedItems(const std::string& text) {
    // Skips an optional "[…]" and "<…>" after "#include" and captures the item word, so "#include
    // <rec> kinddetail" gives "KINDDETAIL.SCR"; the static regex is compiled once.
    static const std::regex include(R"(#include\s*(?:\[[^\]\n]*\])?\s*(?:<[^>\n]*>)?\s*([A-Za-z0-9_]+))");
    std::vector<std::string> items;
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        items.push_back(Upper((*it)[1].str()) + kScreenSuffix);
    return items;
}

// The field paths of the "@@<…>" placeholders of a text, format removed.
std::vector<std::string> PlaceholderPaths(const std::string& text) {
    // Skips an optional two-digit width and "~…~" format and captures up to ">", so
    // "@@12<~x~aangever.naam>" gives "aangever.naam".
    static const std::regex placeholder(R"(@@(?:\d\d)?<(?:~[^~>]*~)?([^>]*)>)");
    std::vector<std::string> paths;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        paths.push_back((*it)[1].str());
    return paths;
}

// Resolves a placeholder path the way the text templates do: "/" from the
// root, anything else (a leading "." dropped) from the record.
bool ResolvesFrom(std::string path, int record) {
    // Base -1 is the root, as NodeOfPath returns for an empty path; otherwise the lookup starts at
    // the record's node.
    int base = record;
    if (!path.empty() && path.front() == '/') {
        base = -1;
        path.erase(0, 1);
    } else if (!path.empty() && path.front() == '.') {
        path.erase(0, 1);
    }
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    // LookUpPath fills node, member and kind; the path counts only when it found something and a
    // node came with it.
    LookUpPath(path, node, member, base, kind);
    return kind != PathKind::Nothing && node >= 0;
}

int NodeOfPath(const std::string& path) {
    // An empty path means the root (-1) without a lookup, as for the tool bar's and the menu's
    // empty records.
    if (path.empty()) return -1;
    int node = -1;
    int member = -1;
    PathKind kind = PathKind::Nothing;
    LookUpPath(path, node, member, -1, kind);
    // Only a path ending at a node counts; one ending at a field yields -1, the root.
    return kind == PathKind::Node ? node : -1;
}

// Makes a registry current and selects a person for one parse.
class ParseScope {
public:
    // Keeps what SetCurrentRegistry returns and hands it back on destruction, so the page's
    // registry is current only while the scope lives.
    ParseScope(CPageBase& page, bool applicant) : m_previous(SetCurrentRegistry(&page.GetRegistry())) {
        SelectScreenPerson(applicant);
    }
    ~ParseScope() {
        SetCurrentRegistry(m_previous);
        // The person goes back to the applicant, which the companion-list check also assumes
        // outside its own switches.
        SelectScreenPerson(true);
    }
    // A copy would restore the registry and person twice, so copying is removed.
    ParseScope(const ParseScope&) = delete;
    ParseScope& operator=(const ParseScope&) = delete;

private:
    CFieldRegistry* m_previous;
};

// Stands in for the print job: a print target whose document is handed to
// the check and emptied at the end of every block, as a print flushes it.
class CheckedPrint : public CPageBase {
public:
    using BlockCheck = std::function<void(CScreenElement& document, const std::string& title)>;

    // m_document is built by its default member initializer before this body runs, so AddChild
    // receives a live element.
    explicit CheckedPrint(BlockCheck check) : m_check(std::move(check)) { AddChild(m_document, true); }

    void SelectRecord(const std::string& path) override { SelectCurrentRecord(path); }
    void ApplyScreenFlags(int32_t) override {}
    CScreenElement* GetContent() override { return m_document; }
    // Runs the check on the block just printed, then clears title and content so the next block
    // starts empty, as a print flushes its page.
    void EndBlock() override {
        m_check(*m_document, m_title);
        m_title.clear();
        m_document->DeleteChildren();
    }
    bool IsPrintTarget() override { return true; }
    void SetTitle(const std::string& title) override { m_title = title; }

private:
    BlockCheck m_check;
    // Owned through AddChild in the constructor; EndBlock only empties its children.
    CScreenElement* m_document = new CBoundGroupElement();
    std::string m_title;
};

// The record a line of a print layout leaves selected for the lines after
// it: a record statement, an include's record or a band (the whole
// document, unless the band names a record); false when the line selects
// nothing. Loop variables stand for row 0.
bool RecordOfPrintLine(const std::string& line, std::string& record) {
    // A line that is only "<record>", optionally followed by a "//" comment.
    static const std::regex statement(R"(^\s*<([^>]*)>\s*(//.*)?$)");
    // An include's record is the first "<…>" after "#include" and an optional "[…]".
    static const std::regex include(R"(#include\s*(?:\[[^\]]*\])?\s*<([^>]*)>)");
    // A printheader or printfooter band; without "<…>" the capture is empty, which NodeOfPath maps
    // to the root, the whole document.
    static const std::regex band(R"(^\s*print(?:header|footer)\b\s*(?:<([^>]*)>)?)");
    // Matches both "#i#" and "#1i#", and both are replaced by "0" here.
    static const std::regex loopVariable(R"(#1?[A-Za-z_]\w*#)");
    std::smatch match;
    // The statement, include and band patterns are tried in that order and the first match's
    // capture is used.
    if (!std::regex_search(line, match, statement) && !std::regex_search(line, match, include) &&
        !std::regex_search(line, match, band))
        return false;
    // For example "<aangever.kinderen.regels(#i#)>" leaves "aangever.kinderen.regels(0)".
    record = std::regex_replace(match[1].str(), loopVariable, "0");
    return true;
}

}  // namespace

// Installs this object as the text services for as long as it lives; each Check method keeps one
// on its stack around its parses.
ScreenDataServices::ScreenDataServices(const ScreenData& data) : m_data(data), m_previous(SetTextServices(this)) {}

ScreenDataServices::~ScreenDataServices() {
    SetTextServices(m_previous);
}

// Sections SCR, TOP and PRT map to screens, explanations and prints; any other section goes to the
// previous services, or fails when there are none.
bool ScreenDataServices::LoadItemText(const char* itemName, const char* sectionId, std::string& text) {
    const std::string section = sectionId ? sectionId : "";
    const std::map<std::string, std::string>* items = nullptr;
    if (section == "SCR") items = &m_data.screens;
    if (section == "TOP") items = &m_data.explanations;
    if (section == "PRT") items = &m_data.prints;
    if (!items) return m_previous && m_previous->LoadItemText(itemName, sectionId, text);
    // The name is upper-cased because the data's keys are upper case; a null name looks up the
    // empty key.
    const auto found = items->find(Upper(itemName ? itemName : ""));
    if (found == items->end()) return false;
    text = found->second;
    return true;
}

// Messages come only from the previous services; without them the text is empty and *found is
// false.
const char* ScreenDataServices::MessageText(int number, bool* found) {
    if (m_previous) return m_previous->MessageText(number, found);
    if (found) *found = false;
    return "";
}

// Orders by name, then person, then record, so one screen shown for two persons or two records
// counts as two uses in the set.
bool ScreenUse::operator<(const ScreenUse& other) const {
    return std::tie(name, applicant, record) < std::tie(other.name, other.applicant, other.record);
}

class ScreenDataCheck::Impl {
public:
    // The data is held by value in a const member, so the check does not need the caller's copy to
    // live on.
    explicit Impl(ScreenData data) : data(std::move(data)) {}

    // One problem: the item and line it was found at, and what.
    void Report(const std::string& item, int line, const std::string& what) {
        std::string where = item;
        if (line > 0) where += " line " + std::to_string(line);
        // A loop or a screen shown for ten rows repeats its faults.
        const std::string problem = where + ": " + what;
        // Duplicates are found by exact text with a linear search, and problems keep the order of
        // their first report.
        if (std::find(problems.begin(), problems.end(), problem) == problems.end()) problems.push_back(problem);
    }

    // Reports a name in the item where it is written: the parsed item or
    // one of its includes.
    void ReportName(const std::string& item, const std::string& name, const std::string& what) {
        // The parsed item is searched first, then its includes in the order written; the first
        // text that writes the name supplies item and line, and otherwise the parsed item is
        // reported with no line.
        std::vector<std::string> items{item};
        if (const std::string* text = ItemText(item))
            for (const std::string& included : IncludedItems(*text)) items.push_back(included);
        for (const std::string& candidate : items) {
            const std::string* text = ItemText(candidate);
            if (!text) continue;
            if (const int line = LineOf(*text, name)) return Report(candidate, line, what);
        }
        Report(item, 0, what);
    }

    // A screen or print item's text; null when the data lacks it.
    const std::string* ItemText(const std::string& item) const {
        // Screens are searched before prints, so a name present in both yields the screen's text.
        for (const auto* items : {&data.screens, &data.prints}) {
            const auto found = items->find(item);
            if (found != items->end()) return &found->second;
        }
        return nullptr;
    }

    void CheckReference(CFieldReference* reference, const std::string& what) {
        if (!reference) return;
        // A negated reference is judged by its target.
        if (auto* negated = dynamic_cast<CNegatedReference*>(reference)) reference = negated->GetTarget();
        // Resolved and recalc references pass; only the rest reach a report.
        if (reference->IsResolved() || reference->IsRecalcNode()) return;
        const std::string& name = reference->GetUnresolvedName();
        ReportName(current.item, name, what + " \"" + name + "\" resolves to nothing" + current.context);
    }

    void CheckToggle(CInstructionToggleElement* toggle) {
        CheckReference(toggle->GetVisibilityReference(), "help visibility");
        // Without a stored key the key is the screen name plus ".iNN": screen "kind", number 3
        // gives "kind.i03", then "KIND.I03", the form CheckExplanations expects.
        std::string key = toggle->GetExplanationKey();
        if (key.empty()) {
            char suffix[16];
            std::snprintf(suffix, sizeof suffix, ".i%02d", toggle->GetExplanationNumber());
            key = current.use.name + suffix;
        }
        key = Upper(key);
        // emplace keeps the first record that asked for a key, and CheckExplanations resolves that
        // explanation's placeholders from it.
        askedKeys.emplace(key, current.use.record);
        if (!data.explanations.count(key))
            Report(current.item, 0, "a help clause asks for the explanation " + key + ", which does not exist");
        CheckTopic(toggle->GetExplanationIndex(false), "help clause");
    }

    // item: where the topic is written; empty, the item being checked.
    void CheckTopic(int32_t topic, const std::string& what, const std::string& item = std::string()) {
        // A topic of 0 or below means none and is not looked up.
        if (topic > 0 && !data.helpTopics.count(topic))
            Report(item.empty() ? current.item : item, 0,
                   what + " points at help topic " + std::to_string(topic) + ", which the help book lacks");
    }

    void CheckMessages(CScreenElement* element) {
        CMessageList* list = element->FindMessageList();
        ElementList* messages = list ? list->GetChildren() : nullptr;
        if (!messages) return;
        CPointerListIterator<CScreenElement> it(*messages);
        while (CScreenElement* child = it.Next()) {
            auto* message = dynamic_cast<CMessageElement*>(child);
            if (!message) continue;
            std::string firstCondition;
            for (int i = 0; i < message->GetConditionCount(); ++i) {
                CFieldReference* condition = message->GetCondition(i);
                CheckReference(condition, "message condition");
                // The first condition labels the message in a report: its path when resolved, else
                // its unresolved name.
                if (i == 0) {
                    CFieldReference* target = condition;
                    if (auto* negated = dynamic_cast<CNegatedReference*>(condition)) target = negated->GetTarget();
                    firstCondition = target->IsResolved() ? target->GetPath() : target->GetUnresolvedName();
                }
            }
            CScreenElement* subject = message->GetSubject();
            // The report uses "required field" as the label when the message has no condition.
            if (subject && !subject->FindBoundAncestor())
                Report(current.item, 0,
                       "a message (" + (firstCondition.empty() ? std::string("required field") : firstCondition) +
                           ") is about an element without a field, so it never applies" + current.context);
        }
    }

    void CheckEvents(CScreenElement* element) {
        CEventList* list = element->FindEventList();
        ElementList* items = list ? list->GetChildren() : nullptr;
        if (!items) return;
        CPointerListIterator<CScreenElement> it(*items);
        while (CScreenElement* child = it.Next()) {
            auto* item = dynamic_cast<CActionItem*>(child);
            if (!item) continue;
            CheckReference(item->GetValueReference(), "event rule");
            // An open-screen action with a target queues a pop-up use, for the same person and
            // with the action's path as record, which CheckScreens parses later with this item as
            // origin.
            if (item->GetActionCode() == ActionOpenScreen && !item->GetTarget().empty())
                popups.push_back({{item->GetTarget(), current.use.applicant, item->GetPath()}, current.item});
        }
    }

    void NoteBoundField(CFieldReference* reference) {
        // Only resolved references to a member are noted, and of those only saved and unsaved
        // fields; BoundFields hands the paths out.
        if (!reference || !reference->IsResolved() || reference->GetMember() < 0) return;
        const int kind = reference->GetMemberKind();
        if (kind == MemberKindSavedField || kind == MemberKindUnsavedField) boundFields.insert(reference->GetPath());
    }

    void Walk(CScreenElement* element) {
        if (!element) return;
        // Inside a print block the whole subtree goes through WalkPrinted instead.
        if (current.block) return WalkPrinted(element);
        NoteBoundField(element->GetValueReference());
        CheckReference(element->GetValueReference(), "value");
        CheckReference(element->GetVisibilityReference(), "visibility");
        CheckReference(element->GetEnabledReference(), "enabled condition");
        if (auto* group = dynamic_cast<CBoundGroupElement*>(element)) {
            CheckReference(group->GetConditionReference(), "condition field");
            CheckReference(group->GetSourceReference(), "source field");
        }
        if (auto* task = dynamic_cast<CTaskEntry*>(element)) {
            CheckReference(task->GetDoneField(), "done mark");
            NoteBoundField(task->GetDoneField());
        }
        if (auto* toggle = dynamic_cast<CInstructionToggleElement*>(element)) {
            // The toggles set lets each toggle be checked once per page, whether it is an element
            // or hangs off one.
            if (toggles.insert(toggle).second) CheckToggle(toggle);
        }
        if (CInstructionToggleElement* toggle = element->GetInstructionToggle()) {
            if (toggles.insert(toggle).second) CheckToggle(toggle);
        }
        // The page's own topic is left to CheckScreenTopics, which reports a missing one
        // differently.
        if (element != current.page) CheckTopic(element->GetExplanationIndex(false), "an element's TEXTID");
        CheckMessages(element);
        CheckEvents(element);
        if (ElementList* children = element->GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) Walk(child);
        }
    }

    // An element of a print block: its names resolve and it binds no
    // signer's secret. Help, messages and events do nothing on paper.
    void WalkPrinted(CScreenElement* element) {
        // Messages, help and events are not walked here.
        CFieldReference* value = element->GetValueReference();
        CheckReference(value, "value");
        CheckReference(element->GetVisibilityReference(), "visibility");
        CheckReference(element->GetEnabledReference(), "enabled condition");
        if (auto* group = dynamic_cast<CBoundGroupElement*>(element)) {
            CheckReference(group->GetConditionReference(), "condition field");
            CheckReference(group->GetSourceReference(), "source field");
        }
        if (value && value->IsResolved()) {
            // bound counts resolved values and filled those that hold a value; the CheckedPrint
            // callback stores the counts in the print's block list.
            ++current.block->bound;
            if (value->HasValue()) ++current.block->filled;
            const std::string path = value->GetPath();
            // The last segment of the path is searched for, since the script text may write the
            // field relative to a record.
            if (value->GetMemberKind() == MemberKindUnsavedField && path.find(".handtekening.") != std::string::npos)
                ReportName(current.item, path.substr(path.rfind('.') + 1),
                           "prints " + path + ", a signer's secret" + current.context);
        }
        if (ElementList* children = element->GetChildren()) {
            CPointerListIterator<CScreenElement> it(*children);
            while (CScreenElement* child = it.Next()) WalkPrinted(child);
        }
    }

    // Placeholders of a print layout resolve from the record selected where
    // they stand: by the last record statement, include or band above them.
    void CheckPrintPlaceholders(const std::string& item, const std::string& text) {
        // "#1i#" stands for row 1 and "#i#" for row 0; row needs a letter after "#", so it leaves
        // "#1i#" for nextRow.
        static const std::regex nextRow(R"(#1[A-Za-z_]\w*#)");
        static const std::regex row(R"(#[A-Za-z_]\w*#)");
        // Placeholders resolve from the root until a line selects a record.
        int record = -1;
        size_t start = 0;
        // Running while start <= size visits the last line without a newline and an empty line
        // after a final newline; start = size + 1 ends the loop.
        for (int line = 1; start <= text.size(); ++line) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string content = text.substr(start, end - start);
            start = end + 1;
            std::string path;
            // The record is taken before the line's placeholders are checked, so a band's own
            // placeholders resolve from the band's record; a path that names no node gives the
            // root.
            if (RecordOfPrintLine(content, path)) record = NodeOfPath(path);
            // A line with "//" and no "@@" is a comment line; a line holding both is still
            // checked.
            if (content.find("//") != std::string::npos && content.find("@@") == std::string::npos) continue;
            for (const std::string& placeholder : PlaceholderPaths(content))
                if (!ResolvesFrom(std::regex_replace(std::regex_replace(placeholder, nextRow, "1"), row, "0"), record))
                    Report(item, line, "placeholder \"" + placeholder + "\" resolves to nothing" + current.context);
        }
    }

    // Unlike the print check, one record serves the whole text, and the reported line is the first
    // place LineOf finds the path.
    void CheckPlaceholders(const std::string& item, const std::string& text, int record) {
        // A loop variable stands for a row number: the first row shows the
        // name, "#1i#" being the loop's value plus 1.
        static const std::regex nextRow(R"(#1[A-Za-z_]\w*#)");
        static const std::regex row(R"(#[A-Za-z_]\w*#)");
        for (const std::string& path : PlaceholderPaths(text))
            if (!ResolvesFrom(std::regex_replace(std::regex_replace(path, nextRow, "1"), row, "0"), record))
                Report(item, LineOf(text, path), "placeholder \"" + path + "\" resolves to nothing" + current.context);
    }

    // Every screen statement of the parse just done has its TEXTID: the
    // page shows the first one's, and an included screen is named itself.
    void CheckScreenTopics(const std::string& item, CPageBase& page) {
        // Comes from the last parse, so it must be read before another parse runs.
        std::vector<ScriptScreen> screens = GetLastScriptScreens();
        // A parse that stopped before any screen statement: the page's own.
        if (screens.empty()) screens.push_back({item, page.GetExplanationIndex(false)});
        for (const ScriptScreen& screen : screens) {
            // An empty item in a screen record means the parsed item; a bare name gets ".SCR".
            const std::string where = ErrorItem(screen.item, item);
            if (screen.explanationIndex <= 0)
                Report(where, 0, "the screen has no TEXTID, so F1 finds no help page");
            else
                CheckTopic(screen.explanationIndex, "the screen's TEXTID", where);
        }
    }

    // Parses one screen where it is shown and checks what it built.
    void CheckScreen(const ScreenUse& use, const std::string& origin) {
        // For example "kind" becomes "KIND.SCR".
        const std::string item = Upper(use.name) + kScreenSuffix;
        const auto text = data.screens.find(item);
        if (text == data.screens.end()) {
            const auto originText = data.screens.find(origin);
            // A missing item is reported where the origin names it, or with no line when the
            // origin is not a screen item.
            const int line = originText == data.screens.end() ? 0 : LineOf(originText->second, use.name);
            Report(origin, line, "opens the screen " + use.name + ", but there is no item " + item);
            return;
        }
        // Each distinct use is parsed once, which also stops pop-ups that open each other from
        // looping.
        if (!uses.insert(use).second) return;
        parsedItems.insert(item);
        // Included items are recorded so CheckScreens does not parse them again standalone.
        for (const std::string& included : IncludedItems(text->second)) {
            if (!data.screens.count(included))
                Report(item, LineOf(text->second, "#include"), "includes " + included + ", which does not exist");
            includedItems.insert(included);
        }

        // The page is declared before the scope, so the scope is destroyed first and restores the
        // registry while the page still exists.
        CScreenPage page;
        page.SetName(use.name);
        ParseScope scope(page, use.applicant);
        // The record is selected after the scope has made the page's registry current.
        page.SelectRecord(use.record);
        current = {use, item, " in " + Describe(use), &page};
        // Toggles are told apart within one page: a later page's may reuse
        // a gone page's addresses.
        toggles.clear();
        // A failed parse is reported and the walk still runs over whatever the parse built.
        if (!ParseScript(text->second.c_str(), &page, true)) {
            const ScriptError& error = GetLastScriptError();
            Report(ErrorItem(error.item, item), error.line, "does not parse (" + error.text + ")" + current.context);
        }
        Walk(page.GetContent());
        CheckScreenTopics(item, page);

        // The use's record applies to the item's placeholders and to those of each included item.
        const int record = NodeOfPath(use.record);
        CheckPlaceholders(item, text->second, record);
        for (const std::string& included : IncludedItems(text->second)) {
            const auto includedText = data.screens.find(included);
            if (includedText != data.screens.end()) CheckPlaceholders(included, includedText->second, record);
        }
        // Cleared because `page` dies on return and current.page would dangle.
        current = {};
    }

    // The state of the item being checked, read by every report made during its walk; context is a
    // suffix such as " in KIND (applicant)".
    struct Current {
        ScreenUse use;
        std::string item;
        std::string context;
        CPageBase* page = nullptr;
        // The block of a print being checked; null outside a print.
        PrintBlock* block = nullptr;
    };
    struct PopupUse {
        ScreenUse use;
        std::string origin;
    };

    // Copied from the caller; the check reads only this copy.
    const ScreenData data;
    std::vector<std::string> problems;
    // Every screen use parsed so far, handed out by Uses and used by CheckScreen to skip repeats.
    std::set<ScreenUse> uses;
    Current current;
    // Tasks in list order, and each one's companion key (upper case).
    std::vector<ScreenUse> tasks;
    // A key's first task wins; CheckCompanionLists looks keys up here.
    std::map<std::string, ScreenUse> taskKeys;
    bool taskListRead = false;
    // Grows while CheckScreens walks it, as pop-ups open further pop-ups.
    std::vector<PopupUse> popups;
    std::set<CInstructionToggleElement*> toggles;
    std::map<std::string, std::string> askedKeys;  // explanation key -> record path
    std::set<std::string> parsedItems;
    std::set<std::string> includedItems;
    std::set<std::string> boundFields;
    bool screensChecked = false;
    // Per print item, one block per EndBlock in print order; CheckPrints refills an item's list
    // each time.
    std::map<std::string, std::vector<PrintBlock>> printBlocks;
};

// The data is copied into Impl, so the check owns its copy.
ScreenDataCheck::ScreenDataCheck(const ScreenData& data) : m_impl(std::make_unique<Impl>(data)) {}

ScreenDataCheck::~ScreenDataCheck() = default;

const std::vector<std::string>& ScreenDataCheck::Problems() const {
    return m_impl->problems;
}

const std::set<ScreenUse>& ScreenDataCheck::Uses() const {
    return m_impl->uses;
}

const std::set<std::string>& ScreenDataCheck::BoundFields() const {
    return m_impl->boundFields;
}

const std::map<std::string, std::vector<PrintBlock>>& ScreenDataCheck::PrintBlocks() const {
    return m_impl->printBlocks;
}

// The order matters: screens need the tasks and companion lists the task keys, and explanations
// need the keys the screens' help clauses asked for.
std::vector<std::string> ScreenDataCheck::CheckAll() {
    CheckTaskList();
    CheckScreens();
    CheckCompanionLists();
    CheckPrints();
    CheckExplanations();
    return m_impl->problems;
}

void ScreenDataCheck::CheckTaskList() {
    Impl& d = *m_impl;
    // The services stay installed until this method returns, covering its parse.
    ScreenDataServices services(d.data);
    const auto text = d.data.screens.find(kTaskListItem);
    if (text == d.data.screens.end()) {
        d.Report(kTaskListItem, 0, "the task list is missing");
        return;
    }
    d.taskListRead = true;
    d.parsedItems.insert(kTaskListItem);
    {
        CMenuPage page;
        page.SetName("menu");
        ParseScope scope(page, true);
        // The menu is parsed for the applicant from the root.
        d.current = {ScreenUse{"menu", true, ""}, kTaskListItem, "", &page};
        d.toggles.clear();
        if (!ParseScript(text->second.c_str(), &page, false)) {
            const ScriptError& error = GetLastScriptError();
            d.Report(ErrorItem(error.item, kTaskListItem), error.line, "does not parse (" + error.text + ")");
        }
        d.Walk(page.GetContent());
        // Read after the parse, these are the task entries it built, kept in list order.
        for (CTaskEntry* task : GetTaskEntries()) {
            const ScreenUse use{task->GetScreenName(), task->IsApplicant(), task->GetRecordPath()};
            d.tasks.push_back(use);
            d.taskKeys.emplace(Upper(task->CompanionKey()), use);
            // A task record that names no node is reported where the list writes it.
            if (!use.record.empty() && NodeOfPath(use.record) < 0)
                d.Report(kTaskListItem, LineOf(text->second, use.record),
                         "task " + use.name + ": record path \"" + use.record + "\" names no node");
        }
        // The task list's placeholders resolve from the root.
        d.CheckPlaceholders(kTaskListItem, text->second, -1);
        d.current = {};
    }
    // Reported even after a failed parse, since no task means no task screen gets checked.
    if (d.tasks.empty()) d.Report(kTaskListItem, 0, "the task list holds no task");
}

void ScreenDataCheck::CheckScreens() {
    Impl& d = *m_impl;
    ScreenDataServices services(d.data);
    d.screensChecked = true;
    // Task screens come first, with their persons and records, before any screen is parsed
    // standalone from the root.
    for (const ScreenUse& task : d.tasks) d.CheckScreen(task, kTaskListItem);
    // The tool bar stands beside the task list: without one there is none.
    if (d.taskListRead)
        for (const char* name : kToolbarPopups) d.CheckScreen(ScreenUse{name, true, ""}, "the tool bar");
    // Pop-up buttons found on the screens, and on the pop-ups they open.
    for (size_t i = 0; i < d.popups.size(); ++i) {
        // Copied because CheckScreen may push onto popups and move its storage; the index loop
        // also reaches pop-ups found on pop-ups.
        const Impl::PopupUse popup = d.popups[i];
        d.CheckScreen(popup.use, popup.origin);
    }
    // Every other screen item, on its own from the root.
    for (const auto& [item, text] : d.data.screens) {
        // Only items not yet parsed and not included anywhere remain; "KIND.SCR" is parsed as
        // "KIND" for the applicant.
        if (!EndsWith(item, kScreenSuffix) || d.parsedItems.count(item) || d.includedItems.count(item)) continue;
        d.CheckScreen(ScreenUse{item.substr(0, item.size() - 4), true, ""}, item);
    }
}

void ScreenDataCheck::CheckCompanionLists() {
    Impl& d = *m_impl;
    ScreenDataServices services(d.data);
    for (const auto& [item, text] : d.data.screens) {
        if (!EndsWith(item, kCompanionSuffix)) continue;
        // The screen's name without ".SUR", compared with the task's upper-cased name.
        const std::string screen = item.substr(0, item.size() - 4);
        CTokenizer tokens;
        tokens.OpenText(text);
        int token = tokens.NextToken();
        // Each block is a string key, "{", string paths and "}"; the loop stops at any other
        // token.
        while (token == TokenString) {
            const std::string key = tokens.TokenText();
            const int keyLine = tokens.Line();
            const auto task = d.taskKeys.find(Upper(key));
            // Unknown keys are only reported once the task list was read, since without it no key
            // can be judged.
            if (d.taskListRead && task == d.taskKeys.end())
                d.Report(item, keyLine, "no task has the key \"" + key + "\"");
            else if (task != d.taskKeys.end() && Upper(task->second.name) != screen)
                d.Report(item, keyLine,
                         "the key \"" + key + "\" belongs to " + task->second.name + ", so " + item +
                             " is never read for it");
            // A break leaves a token that is not the end, which the check after the loop reports.
            if ((token = tokens.NextToken()) != TokenOpenBrace) break;
            while ((token = tokens.NextToken()) == TokenString) {
                const std::string path = tokens.TokenText();
                // A path is resolved for its task's person, or for the applicant under an unknown
                // key, and the person goes back to the applicant after.
                SelectScreenPerson(task == d.taskKeys.end() || task->second.applicant);
                if (!NewFieldWatch(path))
                    d.Report(item, tokens.Line(),
                             "\"" + path + "\" names no saved field or rule, so nothing is watched");
                SelectScreenPerson(true);
            }
            if (token != TokenCloseBrace) break;
            token = tokens.NextToken();
        }
        // Reports where reading stopped when it did not reach the end of the text.
        if (token != TokenEnd)
            d.Report(item, tokens.Line(),
                     "a malformed token ends the reading here; blocks are \"key\" { \"path\" ... }");
    }
}

void ScreenDataCheck::CheckExplanations() {
    Impl& d = *m_impl;
    ScreenDataServices services(d.data);
    // A key like "KIND.I03" passes; the topic marker is "[t" with four digits and "]", followed
    // only by white space.
    static const std::regex keyForm(R"([A-Z0-9_]+\.I\d\d)");
    static const std::regex topicMarker(R"(\[t(\d{4})\]\s*$)");
    for (const auto& [item, text] : d.data.explanations) {
        if (!std::regex_match(item, keyForm)) d.Report(item, 0, "an explanation's name is KEY.iNN");
        std::string expanded = text;
        CTextTemplate templates;
        if (text.find("@@") != std::string::npos && !templates.ExpandWith(expanded, 1u << 20))
            d.Report(item, 0, "a \"@@\" marker cannot be read");
        const auto asked = d.askedKeys.find(item);
        // Placeholders resolve from the record whose help clause first asked for the key, or from
        // the root.
        const int record = asked == d.askedKeys.end() ? -1 : NodeOfPath(asked->second);
        d.CheckPlaceholders(item, text, record);
        const size_t bracket = text.rfind('[');
        // Only the last "[" is looked at, and only when it begins "[t".
        if (bracket != std::string::npos && text.compare(bracket, 2, "[t") == 0) {
            std::smatch match;
            const std::string tail = text.substr(bracket);
            if (!std::regex_match(tail, match, topicMarker))
                d.Report(item, LineOf(text, tail.substr(0, 2)), "the help marker is \"[tNNNN]\" at the very end");
            else if (!d.data.helpTopics.count(std::stoi(match[1].str())))
                d.Report(item, 0, "points at help topic " + match[1].str() + ", which the help book lacks");
        }
        // Reported only after the screens ran, because askedKeys is filled while walking them.
        if (d.screensChecked && asked == d.askedKeys.end())
            d.Report(item, 0, "no help clause asks for this explanation");
    }
}

void ScreenDataCheck::CheckPrints() {
    Impl& d = *m_impl;
    ScreenDataServices services(d.data);
    for (const auto& [item, text] : d.data.prints) {
        // Only items with the ".PRT" suffix are parsed as prints.
        if (!EndsWith(item, kPrintSuffix)) continue;
        // Includes must exist among screens or prints, and an included text may not include again.
        for (const std::string& included : IncludedItems(text)) {
            const std::string* includedText = d.ItemText(included);
            if (!includedText)
                d.Report(item, LineOf(text, included.substr(0, included.size() - 4)),
                         "includes " + included + ", which does not exist");
            else if (!IncludedItems(*includedText).empty())
                d.Report(item, LineOf(text, included.substr(0, included.size() - 4)),
                         "includes " + included + ", which includes again; an included text cannot include");
        }

        // Cleared so a second check of the same item replaces its blocks.
        std::vector<PrintBlock>& blocks = d.printBlocks[item];
        blocks.clear();
        const std::string context = " in " + item;
        // Runs at each EndBlock during the parse; it sets current to the block and the currently
        // selected record, and all captured references outlive the parse.
        CheckedPrint print([&d, &blocks, &item, &context](CScreenElement& document, const std::string& title) {
            PrintBlock block;
            block.title = title;
            if (HasPlaceholders(block.title)) ExpandPlaceholders(block.title, 1024);
            d.current = {ScreenUse{item, true, CurrentRecordPath()}, item, context, nullptr, &block};
            d.Walk(&document);
            // The block pointer is cleared before the local block goes out of scope.
            d.current.block = nullptr;
            blocks.push_back(block);
        });
        // The print is named without its four-character ".PRT" suffix.
        print.SetName(item.substr(0, item.size() - 4));
        {
            ParseScope scope(print, true);
            d.current = {ScreenUse{item, true, ""}, item, context, &print};
            if (!ParseScript(text.c_str(), &print, true)) {
                const ScriptError& error = GetLastScriptError();
                d.Report(ErrorItem(error.item, item), error.line, "does not parse (" + error.text + ")" + context);
            }
            // Set again because the block callback replaced current during the parse.
            d.current = {ScreenUse{item, true, ""}, item, context, &print};
            // The placeholders are checked on the raw text, line by line, independent of what the
            // parse built.
            d.CheckPrintPlaceholders(item, text);
            // Cleared while `print` still lives, so current keeps no pointer to it.
            d.current = {};
        }
    }
}
