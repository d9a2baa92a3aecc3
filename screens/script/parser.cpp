/*
 * Runs one parse of a screen script through the grammar entry qvscrparse, which pulls tokens
 * through Lex and calls back into this parser for includes, #for loops, record statements and
 * screen notes. Parse clears all per-parse state, points the current field registry at the
 * target's, and afterwards puts the registry back and frees the loops, macros and token texts. One
 * parser and its one lexer serve every call, and the free functions at the end route to them. Only
 * the first error of a parse is kept, with the item and line of the last token.
 */
#include "screens/script/parser.h"

#include <cstdio>
#include <new>

#include "core/text/text_services.h"
#include "screens/elements/field_reference.h"
#include "screens/elements/page_base.h"
#include "screens/script/lexer.h"
#include "screens/script/lexer_tokens.h"
#include "screens/script/parser_state.h"

// Answers 0 when the grammar accepted the whole input; Parse counts any other value as a failed
// parse.
int qvscrparse(CScreenScriptParser* parser);

namespace {

// How often the #next of one parse may go back; far above what a screen
// needs, it stops a loop that would run for ever.
constexpr long kMaxLoopPasses = 10000;

// The section an #include loads its item from.
const char* const kScreensSection = "SCR";

}  // namespace

CScreenScriptParser::CScreenScriptParser()
    : m_lexer(GetScreenScriptLexer()), m_builder(m_loops, GetScreenScriptLexer()) {}

bool CScreenScriptParser::Parse(const std::string& text, CPageBase* target, bool rows, const std::string& itemName) {
    m_error = ScriptError();
    m_screens.clear();
    m_itemName = itemName;
    m_aborted = false;
    m_running = true;
    m_loopPasses = 0;
    m_includeHeld = false;
    m_includePath.clear();
    m_loops.Clear();
    m_texts.clear();
    m_lexer.SetInput(text);
    m_builder.Start(target, rows);

    // Field references made while the elements are built resolve in the target's registry until
    // the previous one is set back below.
    CFieldRegistry* previous = SetCurrentRegistry(&target->GetRegistry());
    bool accepted = false;
    try {
        accepted = qvscrparse(this) == 0;
    } catch (const std::bad_alloc&) {
        ReportError("out of memory");
    }
    // A fault in the last statement shows only after the parse accepted it.
    if (m_builder.Fault()) {
        ReportError(m_builder.Fault());
        accepted = false;
    }
    SetCurrentRegistry(previous);

    m_running = false;
    m_builder.Finish();
    m_lexer.ClearMacros();
    // Setting an empty input drops the lexer's copy of the script text.
    m_lexer.SetInput(std::string());
    m_loops.Clear();
    m_texts.clear();
    // An Abort during the parse makes the result false even when the grammar accepted the text.
    return accepted && !m_aborted;
}

void CScreenScriptParser::Abort() {
    // Outside a parse only the loops and macros are freed; Parse clears m_aborted at its start in
    // any case.
    if (m_running) m_aborted = true;
    m_loops.Clear();
    m_lexer.ClearMacros();
}

void CScreenScriptParser::Reset() {
    m_lexer.Reset();
    m_loops.Clear();
    m_builder.Finish();
    m_texts.clear();
    m_error = ScriptError();
    m_screens.clear();
    m_itemName.clear();
    m_aborted = m_running = m_includeHeld = false;
    m_includePath.clear();
    m_loopPasses = 0;
}

int CScreenScriptParser::Lex(ScriptValue* value) {
    *value = ScriptValue{0, 0, nullptr, nullptr};
    // A token no rule accepts ends an aborted or faulty parse at once.
    if (m_aborted || m_builder.Fault()) return '<';
    const int token = m_lexer.NextToken();
    // The number is copied for every token; a text only for the kinds below.
    value->number = m_lexer.GetNumber();
    switch (token) {
        case ScriptTokenIdent:
        case ScriptTokenBracket:
        case ScriptTokenAngle:
        case ScriptTokenString:
        case ScriptTokenMacro:
            // The lexer's buffer changes with the next token; the parse
            // keeps every text until it ends.
            m_texts.push_back(m_lexer.GetText());
            // A deque leaves its elements in place when one is pushed at the back, so the pointers
            // handed out for earlier tokens stay valid.
            value->text = m_texts.back().c_str();
            break;
        default:
            break;
    }
    return token;
}

void CScreenScriptParser::ReportError(const char* message) {
    // Later calls, such as those made while an aborted or faulty parse winds down, leave the first
    // error as it is.
    if (!m_error.text.empty()) return;
    // An abort or a builder fault wins over the message passed in.
    m_error.text = m_aborted ? "parse stopped" : m_builder.Fault() ? m_builder.Fault() : message;
    if (m_error.text == "memory exhausted") m_error.text = "yacc stack overflow";
    // Inside an include the error names the include, and the line is counted in its text.
    m_error.item = m_lexer.IsInInclude() ? m_lexer.GetIncludeName() : m_itemName;
    m_error.line = m_lexer.GetTokenLine();
    std::fprintf(stderr, "screen script %s, line %d: %s\n", m_error.item.c_str(), m_error.line, m_error.text.c_str());
}

void CScreenScriptParser::ScreenRead(int32_t explanationIndex) {
    m_screens.push_back({m_lexer.IsInInclude() ? m_lexer.GetIncludeName() : m_itemName, explanationIndex});
}

void CScreenScriptParser::RecordStatement(const char* path) {
    // When SelectRecord answers true the rest of the open include is skipped; outside an include
    // LeaveInclude does nothing.
    if (m_builder.SelectRecord(path)) m_lexer.LeaveInclude();
}

void CScreenScriptParser::IncludeCondition(const char* condition) {
    // The result decides whether the IncludePath and Include that follow take effect; a path left
    // over from an earlier include is dropped.
    m_includeHeld = m_builder.EvaluateCondition(condition);
    m_includePath.clear();
}

void CScreenScriptParser::IncludePath(const char* path) {
    // Loop variables in the path take their values now, so "#i#" gives the value of loop i when
    // the statement is read.
    if (m_includeHeld && path) m_includePath = m_loops.Expand(path);
}

bool CScreenScriptParser::Include(const char* name) {
    // The path is taken and cleared first, so it serves this one include only, whether or not the
    // include happens.
    const std::string path = m_includePath;
    m_includePath.clear();
    // A false condition or a missing name skips the include without an error.
    if (!m_includeHeld || !name) return true;
    if (m_lexer.IsInInclude()) {
        // An included text includes nothing: that would nest, or loop for
        // ever when a text includes itself.
        ReportError("include inside an included text");
        return false;
    }
    // A name "ADRES" loads the item "ADRES.SCR" of the section "SCR"; errors and screen notes
    // report it under that full name.
    const std::string itemName = std::string(name) + ".SCR";
    std::string text;
    CTextServices* services = GetTextServices();
    // A missing item is passed over.
    if (!services || !services->LoadItemText(itemName.c_str(), kScreensSection, text)) return true;
    m_builder.SelectIncludeRecord(path);
    m_lexer.PushInclude(text, itemName);
    return true;
}

void CScreenScriptParser::LoopOpen(const char* name) {
    m_loops.Open(name ? name : "");
}

void CScreenScriptParser::LoopRange(int32_t first, int32_t last) {
    // Each #next pass rewinds to where the lexer stands now; inside an include this is a position
    // in the include's text.
    m_loops.SetRange(first, last, m_lexer.GetPosition());
}

bool CScreenScriptParser::LoopNext() {
    size_t position = 0;
    // False when no loop is open or when the innermost loop has ended and is closed; either way
    // the parse goes on after #next.
    if (!m_loops.Next(&position)) return true;
    // The count covers every loop of the parse together and only Parse resets it, so the passes of
    // nested loops add up.
    if (++m_loopPasses > kMaxLoopPasses) {
        ReportError("loop runs too often");
        return false;
    }
    m_lexer.SetPosition(position);
    return true;
}

CScreenScriptParser& GetScreenScriptParser() {
    static CScreenScriptParser parser;
    return parser;
}

bool ParseScript(const char* text, CPageBase* target, bool rows) {
    if (!text || !target) return false;
    // The page's name serves as the item name in errors and screen notes.
    return GetScreenScriptParser().Parse(text, target, rows, target->GetName());
}

bool ParseScriptItem(const std::string& itemName, const std::string& sectionId, CPageBase* target, bool rows) {
    CTextServices* services = GetTextServices();
    std::string text;
    if (!target || !services || !services->LoadItemText(itemName.c_str(), sectionId.c_str(), text)) return false;
    // The copy stays ours while includes load other items of the section.
    return GetScreenScriptParser().Parse(text, target, rows, itemName);
}

void AbortScriptParse() {
    GetScreenScriptParser().Abort();
}

std::string ExpandHashNames(const std::string& text) {
    // Between parses the loops are cleared, so the text comes back unchanged.
    return GetScreenScriptParser().Loops().Expand(text);
}

const ScriptError& GetLastScriptError() {
    return GetScreenScriptParser().LastError();
}

const std::vector<ScriptScreen>& GetLastScriptScreens() {
    return GetScreenScriptParser().LastScreens();
}

void ResetScreenScriptParserForTesting() {
    GetScreenScriptParser().Reset();
}
