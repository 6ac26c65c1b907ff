// The mod bumps the assembly version and changes Greeting; the release
// bumps the version to another number, so the version line collides and is
// named in the log; the greeting is carried.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.1.0.0")]

public class Shop
{
    public static string Greeting()
    {
        return "hello";
    }

    public static void Main()
    {
        Console.WriteLine(Greeting());
        Console.WriteLine("release 1.1");
    }
}
