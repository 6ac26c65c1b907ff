// The mod makes the nested class Secret public and calls it from Main, and
// makes Tool public, which the next release has made sealed.
using System;

public class Vault
{
    public class Secret
    {
        public static int Code()
        {
            return 1234;
        }
    }

    public static int Peek()
    {
        return Secret.Code();
    }
}

public class Tool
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
        Console.WriteLine("code " + Vault.Secret.Code());
        Console.WriteLine(Tool.Name());
    }
}
