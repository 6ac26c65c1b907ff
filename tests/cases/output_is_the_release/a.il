.class public auto ansi Shop
{
  .field private int32 price
} // end of class Shop
