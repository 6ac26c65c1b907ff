.class 
{
  .event
  {
  }
}