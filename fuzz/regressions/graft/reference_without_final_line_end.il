.assembly extern mscorlib
{
}
.class public A
{
} // end of class A
@@@
.assembly extern mscorlib
{
}
.assembly extern Extra
{
}