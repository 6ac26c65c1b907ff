// The mod puts a custom attribute on the class Shop and changes Price; both
// are carried.
using System;

[AttributeUsage(AttributeTargets.Class)]
public class NoteAttribute : Attribute
{
    public NoteAttribute(string text) { }
}

[Note("modded")]
public class Shop
{
    public static int Price()
    {
        return 5;
    }

    public static void Main()
    {
        Console.WriteLine("price " + Price());
    }
}
