/* The grammar of the screen script language. The actions only call the
   parser (text-level devices) and its element builder, step by step in
   script order. Where an optional trailing part could also begin the next
   form, the part belongs to the earlier form (shift). */

%define api.pure full
%define api.prefix {qvscr}
%define api.value.type {ScriptValue}
%parse-param {CScreenScriptParser* parser}
%lex-param {CScreenScriptParser* parser}

%code requires {
#include "screens/script/parser_state.h"
}

%code {
#include "screens/elements/element_button.h"
#include "screens/elements/element_event.h"
#include "screens/elements/element_simple.h"
#include "screens/script/lexer_tokens.h"

int qvscrlex(ScriptValue* value, CScreenScriptParser* parser) {
    return parser->Lex(value);
}

void qvscrerror(CScreenScriptParser* parser, const char* message) {
    parser->ReportError(message);
}

namespace {

ScriptValue None() {
    return ScriptValue{0, 0, nullptr, nullptr};
}

ScriptValue Number(int32_t number) {
    return ScriptValue{number, 0, nullptr, nullptr};
}

ScriptValue Colour(int32_t kind, uint32_t value) {
    return ScriptValue{kind, value, nullptr, nullptr};
}

ScriptValue Element(CScreenElement* element) {
    return ScriptValue{0, 0, nullptr, element};
}

}  // namespace

#define B (parser->Builder())
}

%token TAAK 257 "taak"
%token PERIODE 258 "periode"
%token VERDELING 259 "verdeling"
%token KEUZELIJST 260 "keuzelijst"
%token KEUZEGROEP 261 "keuzegroep"
%token TITEL 262 "titel"
%token RUBRIEK 263 "rubriek"
%token HOTSPOT 264 "hotspot"
%token HELP 265 "help"
%token LIJN 266 "lijn"
%token PIJL 267 "pijl"
%token SEPARATOR 268 "separator"
%token IBEDRAG 269 "ibedrag"
%token IFACTOR 270 "ifactor"
%token IVERDEELL 271 "iverdeell"
%token IVERDEELR 272 "iverdeelr"
%token IAANTAL 273 "iaantal"
%token IPERC 274 "iperc"
%token ITEKST 275 "itekst"
%token ISOFI 276 "isofi"
%token IDATUM 277 "idatum"
%token IDAGMND 278 "idagmnd"
%token IMULTI 279 "imulti"
%token IPINCODE 280 "ipincode"
%token ICHECK 281 "icheck"
%token IWACHTWOORD 282 "iwachtwoord"
%token BEDRAG 283 "bedrag"
%token BITMAP 284 "bitmap"
%token ALNUM 285 "alnum"
%token ALPHA 286 "alpha"
%token ASCII 287 "ascii"
%token DIGIT 288 "digit"
%token LOWER 289 "lower"
%token UPPER 290 "upper"
%token IDENT 291 "name"
%token TEXTID 292 "explanation index"
%token BRACKET 293 "bracket text"
%token ANGLE 294 "angle text"
%token POPUP 295 "popup"
%token LINKS 296 "links"
%token RECHTS 297 "rechts"
%token PLUS 298 "plus"
%token TOGGLE 299 "toggle"
%token CONTEXT 300 "context"
%token OK 301 "ok"
%token VERDER 302 "verder"
%token AFSLUITEN 303 "afsluiten"
%token ANNULEREN 304 "annuleren"
%token SAVE 305 "save"
%token TOELICHTING 306 "toelichting"
%token CALCULATOR 307 "calculator"
%token AFDRUKKEN 308 "afdrukken"
%token BESTANDEN 309 "bestanden"
%token VERZENDEN 310 "verzenden"
%token ERROR 311 "error"
%token WARNING 312 "warning"
%token INFO 313 "info"
%token CLICK 314 "click"
%token SETFOCUS 315 "setfocus"
%token KILLFOCUS 316 "killfocus"
%token SOKAY 317 "sokay"
%token SINIT 318 "sinit"
%token SCANCEL 319 "scancel"
%token SLEAVE 320 "sleave"
%token SSAVE 321 "ssave"
%token SINFO 322 "sinfo"
%token PRINTHEADER 323 "printheader"
%token PRINTFOOTER 324 "printfooter"
%token FF 325 "FF"
%token HASHHASH 326 "##"
%token DOT 327 "."
%token DASH 328 "-"
%token DASHDOT 329 "-."
%token DASHDOTDOT 330 "-.."
%token PLUSSIGN 331 "+"
%token SLASH 332 "/"
%token STAR 333 "*"
%token STRING 334 "string"
%token NUMBER 335 "number"
%token INCLUDE 336 "#include"
%token FOR 337 "#for"
%token TO 338 "#to"
%token NEXT 339 "#next"
%token CHAR 340 "character"
%token RALIGN 341 "ralign"
%token BOLD 342 "bold"
%token HORIZONTAAL 343 "horizontaal"
%token VERTICAAL 344 "verticaal"
%token WIT 345 "wit"
%token LPAARS 346 "lpaars"
%token PAARS 347 "paars"
%token DPAARS 348 "dpaars"
%token YEAR 349 "year"
%token HEX 350 "hexadecimal number"
%token MACRO 351 "macro"

%expect 11

%%

script
    : statement
    | script statement
    ;

statement
    : screen
    | print_band
    | record
    | '@' '(' page_control ')'          { B.PageControl($3.number != 0, $3.text, true); }
    | include
    | loop_start
    | loop_end
    ;

/* ---- Screens. */

screen
    : screen_begin screen_header '{' items '}'  { B.EndScreenItems(); }
      opt_screen_events                         { B.EndScreen(); }
    ;

screen_begin
    : %empty                            { B.BeginScreen(); }
    ;

/* The button words' text is the send button's condition, when it has one. */
screen_header
    : opt_textid opt_colour button_words opt_colour opt_text
        { parser->ScreenRead($1.number);
          B.ScreenHeader($1.number, $2.number, $2.second, $3.number, $3.text, $4.number, $4.second, $5.text); }
    ;

button_words
    : button_word
    | button_words button_word          { $$ = Number($1.number | $2.number);
                                          $$.text = $2.text ? $2.text : $1.text; }
    ;

button_word
    : TOELICHTING                       { $$ = Number(ButtonHelp); }
    | OK                                { $$ = Number(ButtonAccept); }
    | ANNULEREN                         { $$ = Number(ButtonCancel); }
    | VERDER                            { $$ = Number(ButtonContinue); }
    | VERZENDEN                         { $$ = Number(ButtonSend); }
    | VERZENDEN BRACKET                 { $$ = Number(ButtonSend); $$.text = $2.text; }
    | SAVE                              { $$ = Number(ButtonNoSave); }
    | CALCULATOR                        { $$ = Number(ButtonCalculator); }
    | BESTANDEN                         { $$ = Number(ButtonOpen); }
    | AFDRUKKEN                         { $$ = Number(ButtonPrint); }
    | AFSLUITEN                         { $$ = Number(ButtonQuit); }
    | CONTEXT                           { $$ = Number(ButtonContext); }
    ;

opt_screen_events
    : %empty
    | opt_screen_events screen_event
    ;

screen_event
    : screen_event_word NUMBER          { B.ScreenEventAction($1.number, $2.number); }
    | screen_event_word ANGLE           { B.ScreenEventRule($1.number, $2.text); }
    | SINFO ANGLE                       { B.ScreenEventRule(ScreenEventInfo, $2.text); }
    | message
    ;

screen_event_word
    : SOKAY                             { $$ = Number(ScreenEventOkay); }
    | SINIT                             { $$ = Number(ScreenEventInit); }
    | SLEAVE                            { $$ = Number(ScreenEventLeave); }
    | SCANCEL                           { $$ = Number(ScreenEventCancel); }
    | SSAVE                             { $$ = Number(ScreenEventSave); }
    ;

/* ---- Print bands, records, page controls. */

print_band
    : band_word                         { B.BeginPrintBand($1.number != 0); }
      opt_band_source '{' items '}'     { B.EndPrintBand(); }
    ;

band_word
    : PRINTHEADER                       { $$ = Number(0); }
    | PRINTFOOTER                       { $$ = Number(1); }
    ;

opt_band_source
    : %empty                            { B.PrintBandSource(nullptr); }
    | ANGLE                             { B.PrintBandSource($1.text); }
    ;

record
    : ANGLE                             { parser->RecordStatement($1.text); }
    ;

page_control
    : FF opt_page_condition             { $$ = $2; $$.number = 0; }
    | HASHHASH opt_page_condition       { $$ = $2; $$.number = 1; }
    ;

opt_page_condition
    : %empty                            { $$ = None(); }
    | ',' BRACKET                       { $$ = $2; }
    ;

/* ---- Includes and loops: these act before the next token is read. */

include
    : INCLUDE include_condition include_path IDENT
        { if (!parser->Include($4.text)) YYABORT; }
    ;

include_condition
    : %empty                            { parser->IncludeCondition(nullptr); }
    | BRACKET                           { parser->IncludeCondition($1.text); }
    ;

include_path
    : %empty                            { parser->IncludePath(nullptr); }
    | ANGLE                             { parser->IncludePath($1.text); }
    ;

loop_start
    : FOR IDENT                         { parser->LoopOpen($2.text); }
      '=' NUMBER TO NUMBER              { parser->LoopRange($5.number, $7.number); }
    ;

loop_end
    : NEXT                              { if (!parser->LoopNext()) YYABORT; }
    ;

/* ---- Items. */

items
    : item
    | items item
    ;

item
    : simple_item
    | section
    | choice_group
    | choice_list
    | period
    | distribution
    | opt_bang task
    | '(' position ')'
    | '@' '(' page_control ')'          { B.PageControl($3.number != 0, $3.text, false); }
    | loop_start
    | loop_end
    ;

simple_item
    : simple_kind                       { $$ = Element(B.EnterItem($1.element)); }
      opt_visibility opt_explanation opt_help opt_item_events
        { B.LeaveItem($1.element, $2.element, $5.element); }
    ;

opt_visibility
    : %empty
    | BRACKET                           { B.BindVisibility($1.text); }
    ;

opt_explanation
    : %empty
    | TEXTID                            { B.SetExplanationIndex($1.number); }
    ;

opt_help
    : %empty                            { $$ = None(); }
    | HELP opt_name NUMBER opt_textid opt_bracket
        { $$ = Element(B.Help($2.text, $3.number, $4.number, $5.text)); }
    ;

opt_item_events
    : %empty
    | opt_item_events item_event
    ;

item_event
    : CLICK NUMBER                      { B.EventAction(ScreenEventClick, $2.number); }
    | CLICK ANGLE                       { B.EventRule(ScreenEventClick, $2.text); }
    | SETFOCUS NUMBER                   { B.EventAction(ScreenEventSetFocus, $2.number); }
    | KILLFOCUS NUMBER                  { B.EventAction(ScreenEventKillFocus, $2.number); }
    | SSAVE ANGLE                       { B.EventRule(ScreenEventSave, $2.text); }
    | message
    ;

message
    : message_kind                      { B.BeginMessage($1.number); }
      message_conditions STRING         { B.MessageText($4.text); }
      opt_message_title opt_message_explanation
                                        { B.EndMessage(); }
    ;

message_kind
    : ERROR                             { $$ = Number(3); }
    | WARNING                           { $$ = Number(2); }
    | INFO                              { $$ = Number(1); }
    ;

message_conditions
    : %empty
    | message_conditions BRACKET        { B.MessageCondition($2.text); }
    ;

opt_message_title
    : %empty
    | STRING                            { B.MessageTitle($1.text); }
    ;

opt_message_explanation
    : %empty
    | TEXTID                            { B.SetExplanationIndex($1.number); }
    ;

/* ---- Simple kinds: each answers its element. */

simple_kind
    : line
    | arrow
    | SEPARATOR                         { $$ = Element(B.LeaveKind(B.NewSeparator())); }
    | input
    | label
    | BEDRAG                            { $$ = Element(B.NewValueDisplay()); }
      input_tail                        { $$ = Element(B.LeaveKind($2.element)); }
    | BITMAP STRING                     { $$ = Element(B.LeaveKind(B.NewBitmap($2.text))); }
    | popup_button
    | nav_button
    ;

line
    : LIJN                              { $$ = Element(B.NewLine()); }
      opt_line_operator opt_number opt_orientation opt_line_style
        { B.LineAttributes($3.number, $4.number, $5.number, $6.number); $$ = Element(B.LeaveKind($2.element)); }
    ;

opt_line_operator
    : %empty                            { $$ = Number(0); }
    | DASH                              { $$ = Number(1); }
    | PLUSSIGN                          { $$ = Number(2); }
    | SLASH                             { $$ = Number(3); }
    | STAR                              { $$ = Number(4); }
    ;

opt_line_style
    : %empty                            { $$ = Number(0); }
    | DOT                               { $$ = Number(1); }
    | DASH                              { $$ = Number(2); }
    | DASHDOT                           { $$ = Number(3); }
    | DASHDOTDOT                        { $$ = Number(4); }
    ;

opt_orientation
    : %empty                            { $$ = Number(0); }
    | HORIZONTAAL                       { $$ = Number(0); }
    | VERTICAAL                         { $$ = Number(1); }
    ;

arrow
    : PIJL                              { $$ = Element(B.NewArrow()); }
      '(' position ')' opt_orientation
        { B.EndArrow($2.element, $6.number); $$ = Element(B.LeaveKind($2.element)); }
    ;

input
    : input_word input_tail             { $$ = Element(B.LeaveKind($1.element)); }
    ;

input_word
    : ITEKST                            { $$ = Element(B.NewInput(ScriptTokenItekst, 0)); }
    | IMULTI opt_number                 { $$ = Element(B.NewInput(ScriptTokenImulti, $2.number)); }
    | IPINCODE                          { $$ = Element(B.NewInput(ScriptTokenIpincode, 0)); }
    | IWACHTWOORD                       { $$ = Element(B.NewInput(ScriptTokenIwachtwoord, 0)); }
    | ISOFI                             { $$ = Element(B.NewInput(ScriptTokenIsofi, 0)); }
    | IDATUM                            { $$ = Element(B.NewInput(ScriptTokenIdatum, 0)); }
    | IDAGMND                           { $$ = Element(B.NewInput(ScriptTokenIdagmnd, 0)); }
    | IBEDRAG opt_minus                 { $$ = Element(B.NewInput(ScriptTokenIbedrag, $2.number)); }
    | IFACTOR opt_minus                 { $$ = Element(B.NewInput(ScriptTokenIfactor, $2.number)); }
    | IVERDEELL                         { $$ = Element(B.NewInput(ScriptTokenIverdeell, 0)); }
    | IVERDEELR                         { $$ = Element(B.NewInput(ScriptTokenIverdeelr, 0)); }
    | IAANTAL                           { $$ = Element(B.NewInput(ScriptTokenIaantal, 0)); }
    | IPERC                             { $$ = Element(B.NewInput(ScriptTokenIperc, 0)); }
    | ICHECK opt_bold                   { $$ = Element(B.NewCheckBox($2.number != 0)); }
      STRING                            { B.SetText($4.text); $$ = $3; }
    ;

opt_minus
    : %empty                            { $$ = Number(0); }
    | DASH                              { $$ = Number(1); }
    ;

opt_bold
    : %empty                            { $$ = Number(0); }
    | BOLD                              { $$ = Number(1); }
    ;

/* Applied to the input made current by its keyword. */
input_tail
    : opt_macro_label tail_width tail_class tail_enabled ANGLE
                                        { B.BindValue($5.text); }
      tail_max_length tail_decimals
    ;

tail_width
    : %empty
    | NUMBER                            { B.SetWidth($1.number); }
    ;

tail_class
    : %empty
    | char_class                        { B.SetCharClass($1.number); }
    ;

char_class
    : ASCII                             { $$ = Number(1); }
    | ALPHA                             { $$ = Number(2); }
    | ALNUM                             { $$ = Number(3); }
    | DIGIT                             { $$ = Number(4); }
    | LOWER                             { $$ = Number(5); }
    | UPPER                             { $$ = Number(6); }
    ;

tail_enabled
    : %empty
    | BRACKET                           { B.BindEnabled($1.text); }
    ;

tail_max_length
    : %empty
    | NUMBER                            { B.SetMaxLength($1.number); }
    ;

tail_decimals
    : %empty
    | ':' NUMBER                        { B.SetDecimals($2.number); }
    ;

opt_macro_label
    : %empty
    | MACRO                             { B.SetLabelText($1.text); }
    ;

label
    : label_style                       { $$ = Element(B.NewLabel($1.number)); }
      opt_ralign tail_width STRING      { B.SetText($5.text); }
      hotspots                          { $$ = Element(B.LeaveKind($2.element)); }
    ;

label_style
    : %empty                            { $$ = Number(LabelStylePlain); }
    | TITEL                             { $$ = Number(LabelStyleTitle); }
    | RUBRIEK                           { $$ = Number(LabelStyleHeading); }
    ;

opt_ralign
    : %empty
    | RALIGN                            { B.SetRightAligned(); }
    ;

hotspots
    : %empty
    | hotspots HOTSPOT opt_number STRING
                                        { B.AddHotspot($3.number, $4.text); }
    ;

popup_button
    : POPUP                             { $$ = Element(B.NewButton(ButtonPopup)); }
      opt_macro_label opt_popup_path STRING
                                        { B.SetText($5.text); }
      opt_value_binding opt_screen_target
                                        { $$ = Element(B.LeaveKind($2.element)); }
    ;

opt_popup_path
    : %empty
    | ANGLE                             { B.SetPendingText($1.text); }
    ;

nav_button
    : nav_word                          { $$ = Element(B.NewButton($1.number)); }
      opt_caption opt_value_binding opt_screen_target
                                        { $$ = Element(B.LeaveKind($2.element)); }
    ;

nav_word
    : PLUS                              { $$ = Number(ButtonPlus); }
    | LINKS                             { $$ = Number(ButtonLeft); }
    | RECHTS                            { $$ = Number(ButtonRight); }
    | TOGGLE                            { $$ = Number(ButtonToggle); }
    ;

opt_caption
    : %empty
    | STRING                            { B.SetText($1.text); }
    ;

opt_value_binding
    : %empty
    | ANGLE                             { B.BindValue($1.text); }
    ;

opt_screen_target
    : %empty                            { B.ButtonTarget(nullptr); }
    | IDENT                             { B.ButtonTarget($1.text); }
    ;

/* ---- Positions. */

position
    : NUMBER                            { B.Position(true, $1.number, false, 0); }
    | NUMBER ',' NUMBER                 { B.Position(true, $1.number, true, $3.number); }
    | ',' NUMBER                        { B.Position(false, 0, true, $2.number); }
    | new_row
    | new_row ',' NUMBER                { B.NewRowColumn($3.number); }
    ;

new_row
    : PLUSSIGN opt_number opt_colour    { B.NewRow(0, $3.number, $3.second); }
    | NUMBER PLUSSIGN opt_number opt_colour
                                        { B.NewRow($1.number, $4.number, $4.second); }
    ;

/* ---- Composites. */

section
    : opt_bracket '{'                   { B.BeginSection($1.text); }
      items '}'                         { B.EndSection(); }
    ;

choice_group
    : KEUZEGROEP                        { $$ = Element(B.NewChoiceGroup()); }
      opt_macro_label ANGLE             { B.BindValue($4.text); }
      opt_visibility opt_explanation opt_help opt_item_events
      '{' group_options '}'             { B.EndGroup($2.element, $8.element); }
    ;

group_options
    : group_option
    | group_options group_option
    ;

group_option
    : option_begin opt_option_position CHAR STRING opt_number
                                        { B.EndOption($3.number, $4.text, $5.number); }
    | ANGLE ANGLE                       { B.GroupSource($1.text, $2.text); }
    ;

choice_list
    : KEUZELIJST                        { $$ = Element(B.NewChoiceList()); }
      opt_macro_label list_width ANGLE  { B.BindValue($5.text); }
      opt_visibility opt_explanation opt_help opt_item_events
      '{' list_options '}'              { B.EndGroup($2.element, $9.element); }
    ;

list_width
    : %empty
    | NUMBER                            { B.SetListWidth($1.number); }
    ;

list_options
    : list_option
    | list_options list_option
    ;

list_option
    : option_begin opt_option_position CHAR STRING
                                        { B.EndOption($3.number, $4.text, 0); }
    | ANGLE ANGLE                       { B.GroupSource($1.text, $2.text); }
    ;

option_begin
    : %empty                            { B.BeginOption(); }
    ;

opt_option_position
    : %empty
    | '(' position ')'
    ;

period
    : PERIODE                           { $$ = Element(B.NewPeriod()); }
      '{' item                          { B.PeriodSecondColumn(); }
      item '}' opt_item_events          { B.LeaveKind($2.element); }
    ;

distribution
    : VERDELING                         { $$ = Element(B.NewDistribution()); }
      ANGLE                             { B.BindValue($3.text); }
      opt_visibility opt_item_events '{' items '}'
                                        { B.LeaveKind($2.element); }
    ;

/* ---- Task entries. */

opt_bang
    : %empty
    | '!'
    ;

task
    : TAAK                              { $$ = Element(B.BeginTask()); }
      opt_number                        { B.TaskPerson($3.number); }
      tail_enabled IDENT                { B.TaskScreen($6.text); }
      opt_task_record STRING            { B.SetText($9.text); }
      opt_task_done opt_visibility      { B.TaskBody(); }
      opt_item_events opt_sub_list      { B.EndTask($2.element); }
    ;

opt_task_record
    : %empty
    | ANGLE                             { B.TaskRecord($1.text); }
    ;

opt_task_done
    : %empty
    | ANGLE                             { B.TaskDone($1.text); }
    ;

opt_sub_list
    : %empty
    | '{' opt_choice_field tasks '}'
    ;

opt_choice_field
    : %empty
    | ANGLE                             { B.TaskChoice($1.text); }
    ;

tasks
    : opt_bang task
    | tasks opt_bang task
    ;

/* ---- Small parts. */

opt_textid
    : %empty                            { $$ = Number(0); }
    | TEXTID
    ;

opt_colour
    : %empty                            { $$ = Colour(ColourKindNone, 0); }
    | WIT                               { $$ = Colour(ColourKindWhite, 0); }
    | LPAARS                            { $$ = Colour(ColourKindLightPurple, 0); }
    | PAARS                             { $$ = Colour(ColourKindPurple, 0); }
    | DPAARS                            { $$ = Colour(ColourKindDarkPurple, 0); }
    | YEAR                              { $$ = Colour(ColourKindYear, 0); }
    | HEX                               { $$ = Colour(ColourKindRgb, static_cast<uint32_t>($1.number)); }
    ;

opt_text
    : %empty                            { $$ = None(); }
    | STRING
    ;

opt_number
    : %empty                            { $$ = Number(0); }
    | NUMBER
    ;

opt_name
    : %empty                            { $$ = None(); }
    | IDENT
    ;

opt_bracket
    : %empty                            { $$ = None(); }
    | BRACKET
    ;

%%
