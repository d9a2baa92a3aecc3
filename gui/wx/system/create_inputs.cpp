// Creation of the input controls: text, number, amount, factor, balance,
// percentage, date, day-month, multi-line, password, PIN, citizen-number
// and value entries, and the instruction toggle beside a field.
#include <string>

#include "gui/wx/controls/control_idate.h"
#include "gui/wx/controls/control_imulti.h"
#include "gui/wx/controls/control_instruction.h"
#include "gui/wx/controls/control_ipasswd.h"
#include "gui/wx/controls/control_iperc.h"
#include "gui/wx/controls/control_ipincode.h"
#include "gui/wx/controls/control_isofi.h"
#include "gui/wx/controls/control_itext.h"
#include "gui/wx/controls/control_itext_number.h"
#include "gui/wx/controls/control_ivalue.h"
#include "gui/wx/controls/control_value.h"
#include "gui/wx/system/wx_gui_system.h"

namespace {

// The entry when its creation worked; otherwise it is torn down.
template <typename Entry>
CControl* Made(Entry* entry, bool created) {
    // Only an entry whose Create reported success is handed back, and the caller then owns it.
    if (created) return entry;
    // The failed entry goes through the CControl interface's Destroy rather than delete; the null
    // result makes each caller fall back to NotMade.
    static_cast<CControl*>(entry)->Destroy();
    return nullptr;
}

// A text entry of the class, style and rows of the entry kind.
CControl* MakeTextEntry(CControlOwner* owner, int maxLength, int width, int rows, int charClass, long style) {
    // The rows and the style are passed to WxControlIText::Create unchanged.
    auto* entry = new WxControlIText;
    return Made(entry, entry->Create(owner, maxLength, width, rows, charClass, style));
}

}  // namespace

CControl* WxGuiSystem::CreateTextEntry(CControlOwner* owner, int maxLength, int width, int charClass) {
    // The last error is cleared first, so a later GetLastError speaks only of this call; on
    // failure NotMade records the failure and yields null.
    ClearLastError();
    // One row and style 0: the single-line form of the text entry.
    CControl* entry = MakeTextEntry(owner, maxLength, width, 1, charClass, 0);
    return entry ? entry : NotMade();
}

CControl* WxGuiSystem::CreateSoFiEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    ClearLastError();
    // Takes both a minimum and a maximum length, as the password, PIN and date entries do.
    auto* entry = new WxControlISoFi;
    CControl* made = Made(entry, entry->Create(owner, minLength, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateAmountEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) {
    ClearLastError();
    // Amount and factor entries share WxControlIValue: the ValueForm given at construction and the
    // Create variant called pick the form, and negativeAllowed is fixed at construction.
    auto* entry = new WxControlIValue(ValueForm::Amount, negativeAllowed);
    CControl* made = Made(entry, entry->CreateAmount(owner, maxLength, width, 0));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateFactorEntry(CControlOwner* owner, int maxLength, int width, bool negativeAllowed) {
    ClearLastError();
    auto* entry = new WxControlIValue(ValueForm::Factor, negativeAllowed);
    CControl* made = Made(entry, entry->CreateFactor(owner, maxLength, width, 0));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateMultiLineEntry(CControlOwner* owner, int maxLength, int width, int rows) {
    ClearLastError();
    auto* entry = new WxControlIMulti;
    // The rows value goes to Create as it is; nothing here checks it.
    CControl* made = Made(entry, entry->Create(owner, maxLength, width, rows));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreatePasswordEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlIPasswd;
    CControl* made = Made(entry, entry->Create(owner, minLength, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreatePincodeEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlIPincode;
    CControl* made = Made(entry, entry->Create(owner, minLength, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateNumberEntry(CControlOwner* owner, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlINumber;
    CControl* made = Made(entry, entry->Create(owner, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateDateEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlIDate;
    CControl* made = Made(entry, entry->Create(owner, minLength, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateDayMonthEntry(CControlOwner* owner, int minLength, int maxLength, int width) {
    ClearLastError();
    // A day-month entry is created as a date entry.
    auto* entry = new WxControlIDayMonth;
    CControl* made = Made(entry, entry->Create(owner, minLength, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreatePercentEntry(CControlOwner* owner, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlIPerc;
    CControl* made = Made(entry, entry->Create(owner, maxLength, width));
    return made ? made : NotMade();
}

// The bool parameter has no name and is not used: a balance entry is built with CreateAmount, with
// no negative-allowed choice from the caller.
CControl* WxGuiSystem::CreateBalanceEntry(CControlOwner* owner, int maxLength, int width, bool) {
    ClearLastError();
    auto* entry = new WxControlIBalance;
    CControl* made = Made(entry, entry->CreateAmount(owner, maxLength, width, 0));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateValueField(CControlOwner* owner, int maxLength, int width) {
    ClearLastError();
    auto* entry = new WxControlValue;
    CControl* made = Made(entry, entry->Create(owner, maxLength, width));
    return made ? made : NotMade();
}

CControl* WxGuiSystem::CreateInstruction(CControlOwner* owner) {
    ClearLastError();
    // The instruction toggle takes only its owner.
    auto* toggle = new WxControlInstruction;
    CControl* made = Made(toggle, toggle->Create(owner));
    return made ? made : NotMade();
}
