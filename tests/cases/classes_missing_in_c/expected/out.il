.class public auto ansi Other
{
} // end of class Other
