.class public A
{
  .class nested public B
  {
@@@
.class public A
{
  .class nested public B
  {
  } // end of class B
  .method public static void M() cil managed
  {
    ret
  } // end of method A::M
} // end of class A
