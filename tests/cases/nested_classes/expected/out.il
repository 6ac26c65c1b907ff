.class public auto ansi Outer
{
  .class nested public auto ansi Mid
  {
    .field private int64 m
  } // end of class Mid
  .class nested public auto ansi New
  {
    .field private int32 n
  } // end of class New
} // end of class Outer
