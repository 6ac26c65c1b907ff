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
@@@
.class public auto ansi Outer
{
  .class nested public auto ansi Gone
  {
    .field private int64 g
  } // end of class Gone
  .class nested public auto ansi Mid
  {
    .field private int64 m
    .class nested public auto ansi Inner
    {
    } // end of class Inner
  } // end of class Mid
  .class nested public auto ansi Same
  {
  } // end of class Same
  .class nested public auto ansi New
  {
    .field private int32 n
  } // end of class New
} // end of class Outer
@@@
.class public auto ansi Outer
{
  .class nested public auto ansi Mid
  {
    .field private int32 m
  } // end of class Mid
  .class nested public auto ansi New
  {
    .field private int32 n
  } // end of class New
} // end of class Outer
