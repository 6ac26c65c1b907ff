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
