.assembly extern mscorlib
} // end of class Small.Box
// *********** DISASSEMBLY COMPLETE ***********************
@@@
.assembly extern mscorlib
}
.assembly extern System.Core
}