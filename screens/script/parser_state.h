// The one parser of the program and what its grammar works with: the lexer,
// the open loops, the element builder, the texts of the tokens read and the
// text-level devices (#include, #for ... #next, record statements).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "screens/script/construction.h"
#include "screens/script/parser.h"
#include "screens/script/parser_loops.h"

class CScreenScriptLexer;

// The value of a token or of a part of a form on the grammar's stack.
struct ScriptValue {
    int32_t number;
    // A colour's value; number then holds its kind.
    uint32_t second;
    // Text of a name, string, bracket, angle or macro; null when absent.
    const char* text;
    CScreenElement* element;
};

class CScreenScriptParser {
public:
    CScreenScriptParser();

    // One parse of text into target.
    bool Parse(const std::string& text, CPageBase* target, bool rows, const std::string& itemName);
    void Abort();
    void Reset();

    CScriptBuilder& Builder() { return m_builder; }
    const CScriptLoops& Loops() const { return m_loops; }
    const ScriptError& LastError() const { return m_error; }
    const std::vector<ScriptScreen>& LastScreens() const { return m_screens; }

    // ---- Called by the grammar.
    // The next token with its value; texts stay valid for the parse.
    int Lex(ScriptValue* value);
    // Keeps the failure with the item and line of the last token.
    void ReportError(const char* message);
    // Notes a screen statement with the item it is written in.
    void ScreenRead(int32_t explanationIndex);
    // The record statement, which may skip the rest of the include.
    void RecordStatement(const char* path);
    void IncludeCondition(const char* condition);
    void IncludePath(const char* path);
    // Opens the named item as the include; false (with the error kept)
    // when an include is open already.
    bool Include(const char* name);
    void LoopOpen(const char* name);
    void LoopRange(int32_t first, int32_t last);
    // False (with the error kept) once the loops have run too often.
    bool LoopNext();

private:
    CScreenScriptLexer& m_lexer;
    CScriptLoops m_loops;
    CScriptBuilder m_builder;
    std::deque<std::string> m_texts;
    ScriptError m_error;
    std::vector<ScriptScreen> m_screens;
    std::string m_itemName;
    bool m_aborted = false;
    bool m_running = false;
    bool m_includeHeld = false;
    std::string m_includePath;
    long m_loopPasses = 0;
};

CScreenScriptParser& GetScreenScriptParser();
