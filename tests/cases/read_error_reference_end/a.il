.assembly extern mscorlib
{
  .ver 4:0:0:0
