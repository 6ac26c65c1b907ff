.class public auto ansi Shop
{
  .field private int64 price
} // end of class Shop
