// The mod makes the nested class Secret public and calls it from Main, and
// makes Tool public, which the next release has made sealed.
using System;

public class Vault
{
    private class Secret
    {
        public static int Code()
        {
            return 4321;
        }
    }

    public static int Peek()
    {
        return Secret.Code();
    }
}

sealed class Tool
{
    public static string Name()
    {
        return "tool";
    }
}

public class Program
{
    public static void Main()
    {
        Console.WriteLine("peek " + Vault.Peek());
        Console.WriteLine(Tool.Name());
    }
}
