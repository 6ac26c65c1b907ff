-
// Metadata versiouto c.il.ans