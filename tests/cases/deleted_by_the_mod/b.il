.class public auto ansi Kept
{
} // end of class Kept
