#pragma once

#include "check/output_declarations.h"
#include "merge/report.h"

// A class that lacks a method of an interface it implements, or of an
// abstract class it extends, assembles, and the program dies when the
// runtime first lays the class out. Logs and counts "FAIL: Class <class>
// lacks <method>, which <interface or class> declares in the new release!"
// for each class that the run carried or gave carried members, each
// interface it lists and abstract base class it has that the output
// declares, and each abstract method of those that no method of the class
// or its base classes implements: by name, or by an ".override" of it. A
// class that is abstract itself, or one with a base class of another
// assembly (which may implement anything), is not judged.
void ReportMissingImplementations(OutputDeclarations& output, Report& report);
