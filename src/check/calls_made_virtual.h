#pragma once

#include "check/output_declarations.h"
#include "chunks/document_chunk.h"
#include "merge/report.h"

// A "call" runs the very method it names, where "callvirt" runs the
// object's override of it. Code compiled against a method that was not
// virtual, or virtual and final, calls it by "call"; once the release makes
// it overridable, that code passes over every override. Logs and counts
// "FAIL: <carried member> calls <TYPE::NAME> directly, which the new release
// made virtual!" once per carried member and such method: declared virtual,
// not final, in a type that is not sealed in the output, and not virtual
// or final in the original. A call that the original also made to an
// overridable method (a call of the base class's version) is left alone.
void ReportCallsMadeVirtual(OutputDeclarations& output, const DocumentChunk& original, Report& report);
