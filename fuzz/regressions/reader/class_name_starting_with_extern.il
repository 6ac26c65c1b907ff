.classX extern Foo
{
}
