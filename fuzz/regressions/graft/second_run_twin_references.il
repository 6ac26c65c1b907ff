@@@
.assembly extern New1
}
.assembly extern
}
.assembly extern New4
}
.assembly extern New1
}@@@
.assembly extern New4
}