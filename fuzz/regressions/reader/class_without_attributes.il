.class Foo
{
}
