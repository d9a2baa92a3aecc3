// Hides put off while a batch of controls is made (CGuiSystem's control
// batch): a control that starts hidden stays as made until the batch ends,
// and is hidden then unless it was shown meanwhile.
#pragma once

class WxControlBase;

// Batches nest; the outermost end hides what is still waiting. The holder,
// the control the batch's controls are made in, is kept off the screen
// until then, so that nothing is drawn or restyled before.
void BeginDeferredHides(WxControlBase* holder);
void EndDeferredHides();
// Puts the control's first hide off when a batch is open; false when not.
bool DeferHide(WxControlBase* control);
// The control is shown or going: it no longer waits.
void ForgetDeferredHide(WxControlBase* control);
