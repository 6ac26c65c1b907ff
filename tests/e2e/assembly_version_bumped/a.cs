// The mod bumps the assembly version and changes Greeting; the version line
// cannot be carried and is named in the log, the greeting is.
using System;
using System.Reflection;

[assembly: AssemblyVersion("1.0.0.0")]

public class Shop
{
    public static string Greeting()
    {
        return "hello";
    }

    public static void Main()
    {
        Console.WriteLine(Greeting());
    }
}
