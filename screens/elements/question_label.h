// The label a person reads as an element's question: what a screen reader
// names beside the element's own caption, so that an answer is heard with
// what it answers.
#pragma once

class CScreenElement;

// Null when the element has a label text of its own (a screen-reader
// text) or stands without a question. In its row, the nearest label shown
// before it; else the row's label; and for an option or check box on a row
// without a label, the question that stands alone on a row above it, past
// the rows of its fellow options and the sections they open.
CScreenElement* FindQuestionLabel(CScreenElement* element);
