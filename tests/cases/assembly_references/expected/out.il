.assembly extern First
{
}
.assembly extern mscorlib
{
  .ver 4:0:0:0
}

// comment of New1
.assembly extern New1
{
  .ver 1:0:0:0
}

.assembly extern New2
{
}
.assembly extern OnlyC
{
}
.module Test.dll
