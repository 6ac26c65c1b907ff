.class public auto ansi Shop
{
  .field private int32 price
  .field private int32 stock
} // end of class Shop
