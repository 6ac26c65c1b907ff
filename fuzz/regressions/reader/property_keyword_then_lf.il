.class public A
{
  .property
  {
  }
  .method public static void M() cil managed
  {
  } // end of method A::M
}
