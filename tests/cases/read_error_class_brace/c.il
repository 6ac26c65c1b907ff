.class public Foo
       extends Bar
