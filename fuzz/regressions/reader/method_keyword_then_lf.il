.class public A
{
  .method
  {
  }
  .field public int32 x
  .method public static void M() cil managed
  {
  } // end of method A::M
}
