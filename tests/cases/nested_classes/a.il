.class public auto ansi Outer
{
  .class nested public auto ansi Gone
  {
    .field private int32 g
  } // end of class Gone
  .class nested public auto ansi Mid
  {
    .field private int32 m
  } // end of class Mid
  .class nested public auto ansi Same
  {
  } // end of class Same
} // end of class Outer
