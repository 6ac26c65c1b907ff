.class public auto ansi beforefieldinit Small.Box
{
  .class auto ansi nested public beforefieldinit Lid
  {
@@@
.class public auto ansi beforefieldinit Small.Box
{
  .class auto ansi nested public beforefieldinit Lid
  {
  } // end of class Lid
  .method public hidebysig specialname rtspecialname 
  {
    .method / Metadata vSmall.Box::get_Size()
  } // end of property Box::Spuize
