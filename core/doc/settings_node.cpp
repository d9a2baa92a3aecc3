/*
 * Implements the settings screen's display choices and exchanges them with the windowing layer.
 * ACTInit copies the layer's four current settings into the fields when the screen opens. ACTOkay
 * sends each field's wanted value to the layer and stores the layer's answer back, so each field
 * ends up holding the setting actually in force. When no windowing layer is linked, a fallback
 * answers false to every read and every set.
 */
#include "core/doc/settings_node.h"

#include "core/doc/display_settings_link.h"
#include "core/doc/document_context.h"

QV_BEGIN_MEMBERS(CSchermVullendVergroten)
    QV_MEMBER(bSchalen, UnsavedField)
QV_END_MEMBERS

void CSchermVullendVergroten::CreateChildren() {}

QV_BEGIN_MEMBERS(CSettings)
    QV_MEMBER(bKleuren, UnsavedField)
    QV_MEMBER(bBraille, UnsavedField)
    QV_MEMBER(bTooltip, UnsavedField)
    QV_MEMBER(ACTInit, Rule)
    QV_MEMBER(ACTOkay, Rule)
    QV_MEMBER(VISBraille, Rule)
QV_END_MEMBERS

void CSettings::CreateChildren() {
    // Creates the single scaling child once; Scaling() reads index 0 of this array.
    if (!m_schermVullendVergroten.HasElements()) m_schermVullendVergroten.Create(1, "schermVullendVergroten", this);
}

namespace {

// Without a windowing layer every setting is off and stays off.
class CNoDisplaySettings : public CDisplaySettingsLink {
public:
    // Every setter also answers false, so ACTOkay writes false back into each field.
    bool IsScalingOn() override { return false; }
    bool IsSystemColourMode() override { return false; }
    bool IsScreenReaderMode() override { return false; }
    bool AreToolTipsOn() override { return false; }
    bool SetScalingOn(bool) override { return false; }
    bool SetSystemColourMode(bool) override { return false; }
    bool SetScreenReaderMode(bool) override { return false; }
    bool SetToolTipsOn(bool) override { return false; }
};

CDisplaySettingsLink& DisplaySettings() {
    static CNoDisplaySettings none;
    CDisplaySettingsLink* link = GetDisplaySettingsLink();
    // Falls back to the static null layer whenever no link is present, checked on each call.
    return link ? *link : none;
}

}  // namespace

CValue& CSettings::ACTInit(CValue& result, const CValue&, bool, bool) {
    CDisplaySettingsLink& gui = DisplaySettings();
    CValue ignored;
    // Scaling goes through the child's accessor with default flags; the three fields below are set
    // quietly instead.
    if (CSchermVullendVergroten* scaling = Scaling()) scaling->bSchalen(ignored, CValue::FromBool(gui.IsScalingOn()));
    // Reading the settings is no change of the document: no journal entry.
    SetFieldQuietly(m_bKleuren, CValue::FromBool(gui.IsSystemColourMode()));
    SetFieldQuietly(m_bBraille, CValue::FromBool(gui.IsScreenReaderMode()));
    SetFieldQuietly(m_bTooltip, CValue::FromBool(gui.AreToolTipsOn()));
    return result = CValue::FromBool(true);
}

CValue& CSettings::ACTOkay(CValue& result, const CValue&, bool, bool) {
    CDisplaySettingsLink& gui = DisplaySettings();
    // Each field asks for its setting and keeps what the windowing layer made of it.
    CValue wanted;
    CValue ignored;
    // The scaling choice is skipped when the child was not created.
    if (CSchermVullendVergroten* scaling = Scaling()) {
        scaling->bSchalen(wanted);
        // The field takes the layer's answer rather than the wanted value. Example: asking true
        // when the layer returns false leaves bSchalen false.
        scaling->bSchalen(ignored, CValue::FromBool(gui.SetScalingOn(ValueIsTrue(wanted))));
    }
    // The same read-set-store order is applied to each remaining setting, one after another.
    bKleuren(wanted);
    bKleuren(ignored, CValue::FromBool(gui.SetSystemColourMode(ValueIsTrue(wanted))));
    bBraille(wanted);
    bBraille(ignored, CValue::FromBool(gui.SetScreenReaderMode(ValueIsTrue(wanted))));
    bTooltip(wanted);
    bTooltip(ignored, CValue::FromBool(gui.SetToolTipsOn(ValueIsTrue(wanted))));
    return result = CValue::FromBool(true);
}

CValue& CSettings::VISBraille(CValue& result, const CValue&, bool, bool) {
    const CDocumentContext* context = GetDocumentContext();
    // False without a document context.
    return result = CValue::FromBool(context && context->IsBrailleSupported());
}
