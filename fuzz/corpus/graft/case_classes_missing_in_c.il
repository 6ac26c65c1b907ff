.class public auto ansi Changed
{
  .field private int32 u
  .class nested public auto ansi CN
  {
    .field private int32 x
  } // end of class CN
  .class nested public auto ansi UN
  {
  } // end of class UN
} // end of class Changed
.class public auto ansi Other
{
} // end of class Other
@@@
.class private auto ansi Changed
{
  .field private int32 u
  .class nested public auto ansi CN
  {
    .field private int64 x
  } // end of class CN
  .class nested public auto ansi UN
  {
  } // end of class UN
} // end of class Changed
.class public auto ansi Added
{
  .field private int32 f
  .class nested public auto ansi AI
  {
  } // end of class AI
  .property instance int32 P()
  {
    .get instance int32 Added::get_P()
  } // end of property Added::P
} // end of class Added
.class public auto ansi Other
{
} // end of class Other
@@@
.class public auto ansi Other
{
} // end of class Other
