#pragma once

#include "chunks/document_chunk.h"
#include "merge/report.h"

// The compiler copies the value of a constant (a const field, an enum
// member) into the code that uses it, and the listing keeps no reference to
// the constant: code carried from the mod still holds the original's value
// where the release changed it. Logs and counts "FAIL: <carried member> may
// hold the old value of <CLASS::NAME> (<original's value> in the original,
// <release's value> in the new release)!" once per carried member and
// literal field that the original and the output both declare with
// different values (the output's not carried from the mod), where the member refers to the field's class (belongs
// to it, or names it in its signature, locals or code) and holds the
// original's value: an integer that it loads by ldc, or a string within the
// text of an ldstr. The member stays carried: the line says what to check.
void ReportChangedConstants(const DocumentChunk& original, const DocumentChunk& output, Report& report);
